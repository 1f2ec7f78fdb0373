// The start's heap: mapped at once, and then handed out by the heap rather than given back.
#include "platform/start_heap.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// Which pages of [from, from + bytes) are mapped in and resident (from on a page's start).
std::vector<bool> residentPages(const void* from, std::size_t bytes) {
    const auto page = std::size_t(::sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> pages((bytes + page - 1) / page);
    if (::mincore(const_cast<void*>(from), bytes, pages.data()) != 0)
        return {};
    std::vector<bool> resident;
    for (unsigned char p : pages)
        resident.push_back(p & 1);
    return resident;
}

#if !defined(__SANITIZE_ADDRESS__)
// Whether every page of [from, from + bytes) is mapped in and resident.
bool allResident(const void* from, std::size_t bytes) {
    const auto page = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    const auto at = reinterpret_cast<std::uintptr_t>(from);
    const std::uintptr_t first = at & ~(page - 1);
    const std::vector<bool> pages = residentPages(reinterpret_cast<const void*>(first), at + bytes - first);
    return !pages.empty() && std::all_of(pages.begin(), pages.end(), [](bool p) { return p; });
}
#endif

// A range just allocated and never touched: the pages wholly inside the range asked for are mapped,
// the two it only covers in part are left alone, and a range of nothing maps nothing.
TEST(StartHeapTest, ARangeIsMadeResidentPageByWholePage) {
    const auto page = std::size_t(::sysconf(_SC_PAGESIZE));
    const std::size_t pages = 16;
    void* mapped = ::mmap(nullptr, pages * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    auto* bytes = static_cast<unsigned char*>(mapped);
    ASSERT_EQ(residentPages(mapped, pages * page), std::vector<bool>(pages, false));
    ASSERT_TRUE(platform::makeResident(bytes + 100, pages * page - 200));
    std::vector<bool> want(pages, true);
    want.front() = want.back() = false;
    EXPECT_EQ(residentPages(mapped, pages * page), want);
    EXPECT_FALSE(platform::makeResident(bytes + 100, 200)) << "inside one page: no whole page";
    EXPECT_FALSE(platform::makeResident(nullptr, 0));
    EXPECT_EQ(bytes[page], 0) << "mapped pages read as the zeros they were";
    ::munmap(mapped, pages * page);
}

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
