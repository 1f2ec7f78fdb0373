// The page region and the allocator that hands its slots out.
#include "data/sqlite/page_memory.h"

#include <sqlite3.h>

#include <sys/mman.h>

#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace sqlite {

namespace {

// A page of the book (4 KiB) and the headers the page cache keeps beside it, rounded up.
constexpr int kPageBytes = 4096;
constexpr int kSlotBytes = kPageBytes + 512;
// Address space only: room for the connection's page cache (64 MiB) and the others' (the page
// check, a backup), reserved without being backed until touched.
constexpr std::size_t kRegionBytes = std::size_t(160) << 20;
constexpr std::size_t kLargePage = std::size_t(2) << 20;

struct FreeSlot {
    FreeSlot* next;
};

class Region {
public:
    bool reserve() {
        void* map = mmap(nullptr, kRegionBytes + kLargePage, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (map == MAP_FAILED)
            return false;
        // Large pages begin on their own boundary.
        const auto at = (reinterpret_cast<std::uintptr_t>(map) + kLargePage - 1) & ~(kLargePage - 1);
        m_start = reinterpret_cast<char*>(at);
        m_end = m_start + kRegionBytes;
        m_next = m_start;
        // Without large pages the region still serves, a fault to each 4 KiB.
        madvise(m_start, kRegionBytes, MADV_HUGEPAGE);
        return true;
    }
    bool holds(const void* p) const { return p >= m_start && p < m_end; }
    // A slot, or null when the region is spent.
    void* take() {
        const std::lock_guard lock(m_mutex);
        if (m_free) {
            FreeSlot* slot = m_free;
            m_free = slot->next;
            ++m_taken;
            return slot;
        }
        if (m_end - m_next < kSlotBytes)
            return nullptr;
        void* slot = m_next;
        m_next += kSlotBytes;
        ++m_taken;
        return slot;
    }
    void give(void* p) {
        const std::lock_guard lock(m_mutex);
        auto* slot = static_cast<FreeSlot*>(p);
        slot->next = m_free;
        m_free = slot;
        --m_taken;
    }
    long long taken() {
        const std::lock_guard lock(m_mutex);
        return m_taken;
    }

private:
    std::mutex m_mutex;
    char* m_start = nullptr;
    char* m_end = nullptr;
    char* m_next = nullptr;
    FreeSlot* m_free = nullptr;
    long long m_taken = 0;
};

Region& region() {
    static Region r;
    return r;
}

bool pageSized(int bytes) {
    return bytes > kPageBytes && bytes <= kSlotBytes;
}

void* allocate(int bytes) {
    if (pageSized(bytes))
        if (void* slot = region().take())
            return slot;
    return std::malloc(std::size_t(bytes));
}

int sizeOf(void* p) {
    return region().holds(p) ? kSlotBytes : int(malloc_usable_size(p));
}

void release(void* p) {
    if (region().holds(p))
        region().give(p);
    else
        std::free(p);
}

void* reallocate(void* p, int bytes) {
    if (!region().holds(p))
        return std::realloc(p, std::size_t(bytes));
    if (bytes <= kSlotBytes)
        return p;
    void* moved = std::malloc(std::size_t(bytes));
    if (moved) {
        std::memcpy(moved, p, kSlotBytes);
        region().give(p);
    }
    return moved;
}

int roundUp(int bytes) {
    return (bytes + 7) & ~7;
}

int start(void*) {
    return SQLITE_OK;
}

void stop(void*) {}

} // namespace

void preparePageMemory() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (!region().reserve())
            return;
        static const sqlite3_mem_methods methods{allocate, release, reallocate, sizeOf,
                                                 roundUp,  start,   stop,       nullptr};
        // Refused once the library is in use: its allocations then stay as they were.
        sqlite3_config(SQLITE_CONFIG_MALLOC, &methods);
    });
}

long long pageMemoryInUse() {
    return region().taken() * kSlotBytes;
}

} // namespace sqlite
