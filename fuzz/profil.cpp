// The diploma profile beside the program (CIL2009.binprof), loaded as the certificate's profile
// class loads it.

#include "fuzz/AjutorFuzz.h"
#include "profile/ProfilDiploma.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* date, size_t marime) {
    const QString fisier = ScrieIntrarea(date, marime, QStringLiteral("CIL2009.binprof"));
    Citeste([&] { TListaLiniiProfilDiploma().IncarcaDinFisier(fisier); });
    return 0;
}
