// The allocator settings behind keepFreedMemoryForReuse(), for the C library that has them.
#include "platform/memory.h"

#include <cstdlib> // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>

#include <array>
#include <cstdint>
#endif

namespace platform {

#if defined(__GLIBC__)
namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr std::size_t kPage = 4096;

// Faults in `bytes` of the heap and hands them back to the allocator, which keeps them (see the
// trim threshold) for the first lists of the process. A page touched the first time costs a
// fault, and on a virtual machine that maps guest memory in software some tens of microseconds:
// a year's ledger reads some tens of megabytes, which would cost a second or so of faults on its
// first read. Touched here, in huge pages where the system offers them, it costs a few
// milliseconds at start. Each block stays under the mapping threshold, so it comes from the heap
// that later allocations are served from.
void faultInReserve(std::size_t bytes, std::size_t block) {
    std::array<void*, 8> blocks{};
    for (std::size_t i = 0; i < blocks.size() && (i + 1) * block <= bytes; ++i) {
        auto* b = static_cast<unsigned char*>(std::malloc(block));
        if (!b)
            break;
        const auto at = reinterpret_cast<std::uintptr_t>(b);
        const std::uintptr_t first = (at + kHugePage - 1) & ~(kHugePage - 1);
        const std::uintptr_t last = (at + block) & ~(kHugePage - 1);
        if (last > first)
            madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
        for (std::size_t offset = 0; offset < block; offset += kPage)
            static_cast<volatile unsigned char*>(b)[offset] = 0;
        blocks[i] = b;
    }
    for (void* b : blocks)
        std::free(b);
}

} // namespace
#endif

void keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    // By default a block above a threshold that starts at 128 KiB is mapped afresh and unmapped on
    // free, and the top of the heap is given back once 128 KiB of it is free: a list of a few
    // megabytes read again and again would take new pages every time. Blocks up to the largest
    // threshold the library allows (32 MiB) come from the heap, and up to 128 MiB of free heap is kept.
    constexpr std::size_t kMapThreshold = std::size_t(32) << 20;
    mallopt(M_MMAP_THRESHOLD, int(kMapThreshold));
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
    // The reserve stays below the trim threshold, so nothing of it is given back.
    faultInReserve(std::size_t(96) << 20, kMapThreshold - kHugePage);
#endif
}

} // namespace platform
