// FactoryWipe: every business row goes and the masters are seeded again, so that the file holds
// what a new one holds, in one transaction.
#pragma once

#include "data/sqlite/database.h"

class FactoryWipe {
public:
    explicit FactoryWipe(sqlite::Database& db) : m_db(db) {}

    // Prints what it emptied and seeded once the wipe has committed; a failing step undoes it all.
    void run();

private:
    sqlite::Database& m_db;
};
