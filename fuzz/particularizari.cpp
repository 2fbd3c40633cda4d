// The customizations of the text areas (licenta.lic beside the program), read as the program
// reads them at the first use, with the message it shows for a file it cannot read.

#include "fuzz/AjutorFuzz.h"
#include "layout/ParticularizareTextArea.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* date, size_t marime) {
    const QString fisier = ScrieIntrarea(date, marime, QStringLiteral("licenta.lic"));
    Citeste([&] {
        const TListaParticularizareTextArea lista(fisier);
        if (!lista.EroareCitire().isEmpty())
            lista.MesajEroareCitire();
    });
    return 0;
}
