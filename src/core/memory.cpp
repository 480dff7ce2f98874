// How the program asks the C library to hand memory back.
#include "core/memory.h"

#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ombrix {

void Return_Large_Buffers_To_System() {
#if defined(__GLIBC__)
    // Setting the size fixes it: the library no longer raises it itself.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

} // namespace ombrix
