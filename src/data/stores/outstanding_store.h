// The outstanding statement's query: every journal line of one party, oldest first, with the bill
// number and cleared amount of the first register row filed under the line's voucher number.
#pragma once

#include "data/sqlite/database.h"
#include "domain/outstanding_statement.h"

class OutstandingStore {
public:
    explicit OutstandingStore(sqlite::Database& db) : m_db(db) {}

    // Keyed bill_date, voucher_number, amount, account_sign, bill_no, cleared_amount; ordered by
    // voucher date, then header id, then line id. "First" register row means the lowest id.
    sqlite::RowSet statementRows(qint64 partyCode);
    // The query's text, for its plan.
    static const QString& statementSql();
    // The same rows as the statement arithmetic reads them.
    QList<outstanding::StatementEntry> statementEntries(qint64 partyCode);

private:
    sqlite::Database& m_db;
};
