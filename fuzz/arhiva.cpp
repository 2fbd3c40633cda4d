// Zipped workbooks (.xlsx, .ods) as whole files: the zip archive itself and what it holds.

#include "fuzz/AjutorFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* date, size_t marime) {
    CitesteRegistrul(ScrieIntrarea(date, marime, QStringLiteral("registru.arhiva")));
    return 0;
}
