// The statement query. Both subqueries name their order: LIMIT 1 alone picks whichever register
// row SQLite meets first, which no release promises. The index on the register's voucher_number
// (index_set.cpp) keeps each of them a lookup rather than a scan of the register per line.
#include "data/stores/outstanding_store.h"

#include "domain/settlement_rules.h"

#include <QSet>

namespace {

const QString kStatementSql = QStringLiteral(
    "SELECT h.voucher_date AS bill_date, h.voucher_number, l.amount, l.account_sign, "
    "(SELECT o.bill_no FROM party_outstanding_ledger o WHERE o.voucher_number = h.voucher_number "
    "ORDER BY o.id LIMIT 1) AS bill_no, "
    "(SELECT o.cleared_amount FROM party_outstanding_ledger o WHERE o.voucher_number = h.voucher_number "
    "ORDER BY o.id LIMIT 1) AS cleared_amount "
    "FROM voucher_lines l JOIN voucher_headers h ON l.header_id = h.id "
    "WHERE l.account_code = ? ORDER BY h.voucher_date ASC, h.id ASC, l.id ASC");

} // namespace

const QString& OutstandingStore::statementSql() {
    return kStatementSql;
}

sqlite::RowSet OutstandingStore::statementRows(qint64 partyCode) {
    return m_db.rawQuery(kStatementSql, {partyCode});
}

QList<outstanding::StatementEntry> OutstandingStore::statementEntries(qint64 partyCode) {
    const sqlite::RowSet rows = statementRows(partyCode);
    QSet<QString> filed;
    for (const sqlite::Row& row :
         m_db.rawQuery(QStringLiteral("SELECT DISTINCT COALESCE(voucher_number, bill_no) AS filed FROM "
                                      "party_outstanding_ledger WHERE party_code = ?"),
                       {partyCode}))
        filed.insert(row.value(QStringLiteral("filed")).toString());
    QList<outstanding::StatementEntry> out;
    out.reserve(rows.size());
    for (const sqlite::RowView row : rows)
        out.append(outstanding::StatementEntry{
            .billDate = row.at(0),
            .voucherNumber = row.at(1),
            .billNo = row.at(4),
            .amount = row.at(2),
            .accountSign = row.at(3),
            .filed = !row.at(1).isNull() && filed.contains(row.at(1).toString()),
        });
    return out;
}

QList<outstanding::OpenBillEntry> OutstandingStore::openBills(qint64 partyCode, int decimals) {
    // The bare bill_date beside MIN(id) is the first row's: SQLite takes a bare column of a group
    // from the row its one min() picks.
    const sqlite::RowSet bills = m_db.rawQuery(
        QStringLiteral("SELECT bill_date, MIN(id) AS first_id, SUM(amount * account_sign) AS balance FROM "
                       "party_outstanding_ledger WHERE party_code = ? GROUP BY bill_no "
                       "HAVING ABS(SUM(amount * account_sign)) >= ? ORDER BY first_id"),
        {partyCode, settlement::halfMinorUnit(decimals)});
    QList<outstanding::OpenBillEntry> out;
    out.reserve(bills.size());
    for (const sqlite::RowView bill : bills)
        out.append({.billDate = bill.at(0), .balance = bill.at(2)});
    return out;
}
