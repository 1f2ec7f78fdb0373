// The general ledger statement: the balance the account opened the range with and its journal
// lines inside the range, each read the way ledger_lines chooses.
#include "data/database_helper/general_ledger.h"

#include "data/books/money_places.h"
#include "data/shared/ledger_lines.h"

LedgerStatementReport GeneralLedger::statement(qint64 accountCode, const QDateTime& firstDay,
                                               const QDateTime& lastDay) {
    // The range ends at the midnight after the last day, so lines stamped within its last
    // second (23:59:59.500) belong to it and not to nothing.
    const DayRange days = DayRange::ofDays(firstDay.date(), lastDay.date());
    ledger_lines::Head head = ledger_lines::headOf(m_db, accountCode, days, books::moneyPlaces(m_db));
    LedgerStatementReport report;
    report.accountName = std::move(head.accountName);
    report.accountType = std::move(head.accountType);
    report.openingBalance = head.openingBalance;
    const ledger_lines::Read read = ledger_lines::readFor(m_db, accountCode, days);
    report.postingsList = m_db.compactQuery(read.sql, read.args);
    return report;
}
