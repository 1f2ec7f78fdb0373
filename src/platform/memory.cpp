// The allocator settings behind keepFreedMemoryForReuse(), for the C library that has them.
#include "platform/memory.h"

#include <cstdlib> // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    // By default a block above a threshold that starts at 128 KiB is mapped afresh and unmapped on
    // free, and the top of the heap is given back once 128 KiB of it is free: a list of a few
    // megabytes read again and again would take new pages every time. Blocks up to the largest
    // threshold the library allows (32 MiB) come from the heap, and up to 128 MiB of free heap is kept.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
#endif
}

} // namespace platform
