// The XML parts of an Office Open XML workbook (.xlsx), zipped by the target itself.

#include "fuzz/AjutorFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* date, size_t marime) {
    CitesteParti(date, marime, PartiXlsx, QStringLiteral("registru.xlsx"));
    return 0;
}
