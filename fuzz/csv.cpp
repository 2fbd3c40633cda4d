// Comma- or semicolon-separated text (.csv), as the import opens any file that is neither a
// compound file nor a zip archive.

#include "fuzz/AjutorFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* date, size_t marime) {
    CitesteRegistrul(ScrieIntrarea(date, marime, QStringLiteral("registru.csv")));
    return 0;
}
