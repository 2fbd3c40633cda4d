// The picture of the blank certificate under the print preview (CIL.bin, a masked JPEG stream).

#include "fuzz/AjutorFuzz.h"
#include "layout/FormularDePrintat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* date, size_t marime) {
    const QString fisier = ScrieIntrarea(date, marime, QStringLiteral("CIL.bin"));
    Citeste([&] { CitesteFisierFundal(fisier); });
    return 0;
}
