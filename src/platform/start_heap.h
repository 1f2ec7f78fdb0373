// The heap the start builds its window in, made resident in one step.
#pragma once

#include <cstddef>

namespace platform {

// What a start takes of the heap up to its first painted screen, rounded up.
inline constexpr std::size_t kStartHeapBytes = std::size_t(4) << 20;

// Grows the heap by about `bytes` and has the system map all of it at once, so that the start's
// widgets, styles and fonts fill pages already there instead of taking a page fault for each new
// page (on a virtual machine each of those costs microseconds). The room is left free for the heap
// to hand out, held below one small block the heap keeps to the end, so it is not given back to
// the system before it is used. Does nothing where the system cannot map a range in one step, or
// under an allocator of the sanitizers'. Yields the range made resident (empty when none); a
// second call does nothing.
struct StartHeap {
    const void* from = nullptr;
    std::size_t bytes = 0;
};
StartHeap prefaultStartHeap(std::size_t bytes = kStartHeapBytes);

// Has the system map the pages that lie wholly inside [from, from + bytes) in one step, for memory
// just allocated that is about to be written all over (a window's first buffer): one call instead
// of a fault at each page's first touch. Yields whether it did; does nothing where the system
// cannot.
bool makeResident(const void* from, std::size_t bytes);

} // namespace platform
