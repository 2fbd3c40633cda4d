#include "app/Aplicatie.h"
#include "app/CertalivMain.h"
#include "app/Pornire.h"
#include "app/cil/PluginuriCIL.h"
#include "app/cil/SplashCIL.h"
#include "store/DM.h"
#include "util/Eroare.h"

#include <cstdio>

int main(int argc, char** argv) {
    // The certificate's classes are registered before anything else runs.
    try {
        InregistreazaPluginuriCIL();
    } catch (const std::exception& e) {
        TAplicatie aplicatie(argc, argv);
        AfiseazaEroare(e);
        return 1;
    }

    TAplicatie aplicatie(argc, argv);
    // The splash shows at once; the database starts behind it.
    std::unique_ptr<TSplashCIL> splash = ArataSplashLaPornire();
    std::unique_ptr<TProgram> program;
    try {
        program = CreeazaProgramul();
    } catch (const TIesireProgram& iesire) {
        return iesire.Cod();
    } catch (const std::exception& e) {
        splash.reset();
        AfiseazaEroare(e);
        return 1;
    }
    // Up to its first tick, five seconds after it appeared, or a click.
    if (splash)
        splash->ShowModal();
    splash.reset();
    program->FereastraPrincipala->show();
    return aplicatie.exec();
}
