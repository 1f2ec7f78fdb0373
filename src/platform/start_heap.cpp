// The start's heap made resident at once: blocks under the size the heap maps on its own are taken
// from the top of the heap, the pages under them mapped with one call, and the blocks given back.
// Any other range just allocated can be mapped the same way.
#include "platform/start_heap.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {

#if defined(__linux__) && defined(MADV_POPULATE_WRITE)

bool makeResident(const void* from, std::size_t bytes) {
    const auto page = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    const auto at = reinterpret_cast<std::uintptr_t>(from);
    const std::uintptr_t first = (at + page - 1) & ~(page - 1);
    const std::uintptr_t end = (at + bytes) & ~(page - 1);
    return from && end > first &&
           ::madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE) == 0;
}

#else

bool makeResident(const void*, std::size_t) {
    return false;
}

#endif

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && defined(MADV_POPULATE_WRITE)

namespace {

// Under the heap's own mapping threshold (128 KiB), so every block comes from the heap itself.
constexpr std::size_t kBlockBytes = std::size_t(64) << 10;
constexpr int kMostBlocks = 256;

// Held to the end of the process: the room under it stays the heap's to hand out, where the top of
// the heap, once free, would be given back to the system.
void* g_keeper = nullptr;

} // namespace

StartHeap prefaultStartHeap(std::size_t bytes) {
    if (g_keeper)
        return {};
    void* blocks[kMostBlocks];
    const int count = int(std::min<std::size_t>(kMostBlocks, bytes / kBlockBytes));
    int taken = 0;
    for (; taken < count; ++taken)
        if (!(blocks[taken] = std::malloc(kBlockBytes)))
            break;
    void* keeper = std::malloc(kBlockBytes);
    if (taken == 0 || !keeper) {
        for (int i = 0; i < taken; ++i)
            std::free(blocks[i]);
        std::free(keeper);
        return {};
    }
    auto low = reinterpret_cast<std::uintptr_t>(blocks[0]);
    auto high = low;
    for (int i = 0; i < taken; ++i) {
        const auto at = reinterpret_cast<std::uintptr_t>(blocks[i]);
        low = std::min(low, at);
        high = std::max(high, at + kBlockBytes);
    }
    StartHeap resident;
    // Only when the blocks lie together under the keeper: then the range is the heap's alone and
    // stays so once they are given back. Else the start simply takes its faults as before.
    const auto keeperAt = reinterpret_cast<std::uintptr_t>(keeper);
    if (keeperAt >= high && high - low <= std::size_t(taken + 1) * kBlockBytes &&
        makeResident(reinterpret_cast<const void*>(low), high - low)) {
        const auto page = std::uintptr_t(::sysconf(_SC_PAGESIZE));
        const std::uintptr_t from = (low + page - 1) & ~(page - 1);
        resident = {reinterpret_cast<const void*>(from), (high & ~(page - 1)) - from};
    }
    for (int i = 0; i < taken; ++i)
        std::free(blocks[i]);
    if (resident.bytes == 0) {
        std::free(keeper);
        return {};
    }
    g_keeper = keeper;
    return resident;
}

#else

StartHeap prefaultStartHeap(std::size_t) {
    return {};
}

#endif

} // namespace platform
