// The external resource files of the splash and the about window (CIL.re, Comun.re): the
// directory read and the picture decoded, under the names the program asks for.

#include "controls/ResursaExterna.h"
#include "fuzz/AjutorFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* date, size_t marime) {
    const QString fisier = ScrieIntrarea(date, marime, QStringLiteral("CIL.re"));
    for (const QString& nume : {QStringLiteral("splash"), QStringLiteral("About")})
        Citeste([&] {
            const QString indicativ = fisier + u':' + nume;
            ImagineResursa(CitesteResursaExterna(indicativ), indicativ);
        });
    return 0;
}
