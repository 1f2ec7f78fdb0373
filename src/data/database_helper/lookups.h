// Lookups: the reads that fill the screens' pick lists. Rows are keyed by column or alias.
#pragma once

#include "data/sqlite/database.h"

class Lookups {
public:
    explicit Lookups(sqlite::Database& db) : m_db(db) {}

    sqlite::RowSet chartOfAccounts();     // every account, by parent_header, then name
    sqlite::RowSet cashAndBankAccounts(); // "CASH" and "BANK" accounts, by name
    sqlite::RowSet products();            // every product, by name
    // Documents a return may refer to: those that are not returns themselves, newest first.
    sqlite::RowSet purchaseInvoicesForReturns(); // "INWARD": purchases and opening stock
    sqlite::RowSet salesInvoicesForReturns();    // "OUTWARD": sales
    // Every column of one stock document's lines, in stored order.
    sqlite::RowSet documentLines(qint64 voucherId);
    // The purchase form's view of the same lines: those whose product exists, under its current name.
    sqlite::RowSet purchaseFormLines(qint64 voucherId);

private:
    sqlite::Database& m_db;
};
