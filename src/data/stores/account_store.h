// The chart of accounts screen's statement: a new head with the next code of its category's block.
#pragma once

#include "data/sqlite/database.h"

class AccountStore {
public:
    explicit AccountStore(sqlite::Database& db) : m_db(db) {}

    // The block base of a category ("ASSETS" 1000 ... "EXPENSES" 5000).
    static qint64 blockBase(const QString& category);
    // Inserts the head with its opening as both opening and current balance (no journal) and
    // yields its code. Refuses a full block: "No free G/L code left under ASSETS (1001 to 1999)."
    qint64 addHead(const QString& category, const QString& accountType, const QString& name, double opening);

private:
    sqlite::Database& m_db;
};
