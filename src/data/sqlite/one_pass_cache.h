// A read that passes once over a large part of the book (the whole journal summed per account)
// meets each page once: keeping every one in the connection's page cache would grow the process
// by all it read, a fresh page of memory at a time, for pages no later read of the pass asks for
// again. While the guard lives the connection keeps only a small cache, which the pass recycles;
// the connection's own size comes back with the guard's end. What the cache held before is given
// up, and read again from the file by whatever asks for it next.
#pragma once

#include "data/sqlite/database.h"

namespace sqlite {

class OnePassCache {
public:
    // SQLite's own default: enough for the b-tree's inner pages that every step of a pass walks.
    static constexpr int kPassKiB = 2000;

    explicit OnePassCache(Database& db);
    ~OnePassCache();
    OnePassCache(const OnePassCache&) = delete;
    OnePassCache& operator=(const OnePassCache&) = delete;

private:
    Database& m_db;
    qint64 m_kept = 0; // the connection's cache_size as it was (pages, or KiB when negative)
};

} // namespace sqlite
