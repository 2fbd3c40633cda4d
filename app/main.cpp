#include "app/Aplicatie.h"
#include "app/CertalivMain.h"
#include "app/Pornire.h"
#include "app/cil/PluginuriCIL.h"
#include "app/cil/SplashCIL.h"
#include "store/DM.h"
#include "util/Eroare.h"
#include "util/Memorie.h"
#include "util/Semnale.h"

#include <cstdio>

int main(int argc, char** argv) {
    PastreazaMemoriaEliberata();
    // The certificate's classes are registered before anything else runs.
    try {
        InregistreazaPluginuriCIL();
    } catch (const std::exception& e) {
        TAplicatie aplicatie(argc, argv);
        AfiseazaEroare(e);
        return 1;
    }

    TAplicatie aplicatie(argc, argv);
    // SIGTERM or Ctrl-C, also while a message of the start-up is shown, ends the program; the
    // database closes on the way out.
    OpresteLaSemnal();
    // The splash shows at once; the database starts behind it.
    std::unique_ptr<TSplashCIL> splash = ArataSplashLaPornire();
    std::unique_ptr<TProgram> program;
    try {
        program = CreeazaProgramul();
    } catch (const TIesireProgram& iesire) {
        return SemnalPrimit() ? CodIesireLaSemnal() : iesire.Cod();
    } catch (const std::exception& e) {
        splash.reset();
        AfiseazaEroare(e);
        return SemnalPrimit() ? CodIesireLaSemnal() : 1;
    }
    // Up to its first tick, five seconds after it appeared, or a click.
    if (splash && !SemnalPrimit())
        splash->ShowModal();
    splash.reset();
    if (SemnalPrimit())
        return CodIesireLaSemnal();
    program->FereastraPrincipala->show();
    const int cod = aplicatie.exec();
    return SemnalPrimit() ? CodIesireLaSemnal() : cod;
}
