// IndexSet: the secondary indexes the ledger, register, GST and stock reads rely on on a large
// book, made on every open so that new and upgraded files alike carry them.
#pragma once

#include "data/sqlite/database.h"

class IndexSet {
public:
    explicit IndexSet(sqlite::Database& db) : m_db(db) {}

    // Makes each index that is missing or was made over other columns, in one transaction.
    void ensure();

private:
    sqlite::Database& m_db;
};
