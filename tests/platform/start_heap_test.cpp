// The start's heap: mapped at once, and then handed out by the heap rather than given back.
#include "platform/start_heap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

#if !defined(__SANITIZE_ADDRESS__)
// Whether every page of [from, from + bytes) is mapped in and resident.
bool allResident(const void* from, std::size_t bytes) {
    const auto page = std::size_t(::sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> pages((bytes + page - 1) / page);
    if (::mincore(const_cast<void*>(from), bytes, pages.data()) != 0)
        return false;
    for (unsigned char p : pages)
        if (!(p & 1))
            return false;
    return true;
}
#endif

TEST(StartHeapTest, TheRoomIsResidentStaysTheHeapsAndIsTakenOnce) {
    const platform::StartHeap heap = platform::prefaultStartHeap(std::size_t(1) << 20);
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's allocator keeps freed blocks from reuse for a while: the step stands aside.
    EXPECT_EQ(heap.bytes, 0u);
    EXPECT_EQ(heap.from, nullptr);
#else
    ASSERT_GE(heap.bytes, std::size_t(768) << 10) << "a megabyte asked, most of it mapped";
    EXPECT_TRUE(allResident(heap.from, heap.bytes));
    // Blocks asked for afterwards come out of that room: it was not given back to the system.
    const auto from = reinterpret_cast<std::uintptr_t>(heap.from);
    std::vector<void*> taken;
    bool inside = false;
    for (int i = 0; i < 8 && !inside; ++i) {
        void* block = std::malloc(32 * 1024);
        std::memset(block, 1, 32 * 1024);
        taken.push_back(block);
        const auto at = reinterpret_cast<std::uintptr_t>(block);
        inside = at >= from && at < from + heap.bytes;
    }
    for (void* block : taken)
        std::free(block);
    EXPECT_TRUE(inside);
#endif
    // Once is the whole of it: a second call maps nothing more.
    EXPECT_EQ(platform::prefaultStartHeap(std::size_t(1) << 20).bytes, 0u);
}

} // namespace
