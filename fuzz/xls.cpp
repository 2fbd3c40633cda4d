// Excel 97-2003 and 5.0/95 workbooks (.xls): the compound file and its records.

#include "fuzz/AjutorFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* date, size_t marime) {
    CitesteRegistrul(ScrieIntrarea(date, marime, QStringLiteral("registru.xls")));
    return 0;
}
