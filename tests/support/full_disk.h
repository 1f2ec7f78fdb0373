// Makes the book's disk full for one write: while it is alive, the next write SQLite makes to the
// book's file fails with SQLITE_FULL, as on a disk with no room, wherever in a posting it falls
// (the pages of a transaction reach the file when it commits). The writes after it pass, so the
// rollback that follows puts back what the journal kept, as it would once room was made.
#pragma once

#include "data/sqlite/database.h"

namespace testing_support {

class FullDisk {
public:
    explicit FullDisk(sqlite::Database& db);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Whether a write found the disk full.
    bool struck() const;
};

} // namespace testing_support
