// The outstanding statement's query: every journal line of one party, oldest first, with the bill
// number and cleared amount of the first register row filed under the line's voucher number; and
// the party's open bills, which its ageing is filled from.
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
    // The same rows as the statement arithmetic reads them, each marked filed when its voucher
    // files rows of the party in the open-bill register (under its number, or a counter sale's
    // bill under the invoice's).
    QList<outstanding::StatementEntry> statementEntries(qint64 partyCode);
    // The party's open bills for the ageing: each bill's first row's date and what its rows net
    // to, debit-positive; a bill netting to less than half a minor unit of `decimals` is settled.
    QList<outstanding::OpenBillEntry> openBills(qint64 partyCode, int decimals);

private:
    sqlite::Database& m_db;
};
