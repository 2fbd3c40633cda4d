#include "util/Memorie.h"

#include <cstdlib> // defines __GLIBC__ on the C library that has mallopt

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void PastreazaMemoriaEliberata() {
#if defined(__GLIBC__)
    // What is kept is bounded: the peak of a run stays what it was.
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
#endif
}
