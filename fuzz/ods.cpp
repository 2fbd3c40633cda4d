// The parts of an OpenDocument spreadsheet (.ods), zipped by the target itself.

#include "fuzz/AjutorFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* date, size_t marime) {
    CitesteParti(date, marime, PartiOds, QStringLiteral("registru.ods"));
    return 0;
}
