// The general ledger statement of one account over a run of whole days: the balance it opened
// with and its journal lines inside the range.
//
// A journal line carries no date of its own; its header does. Header ids mostly follow the dates
// (a voucher is mostly written on its day), but not always: a journal entered in December for
// June gives June's headers a run of ids that reaches into December. The lines of the range are
// therefore read whichever way costs less for this account and range (see readFor()); the
// opening comes from ledger_figures.cpp.
#include "base/errors.h"
#include "data/database_helper.h"
#include "data/database_helper/ledger_lines.h"
#include "data/database_helper/query_sql.h"
#include "data/sqlite/compact_row_set.h"

namespace {

// The stored opening amount as a number; NULL or text that is not a number counts as nothing.
double openingAmount(const QVariant& stored) {
    bool ok = false;
    const double value = stored.isNull() ? 0.0 : stored.toDouble(&ok);
    return ok ? value : 0.0;
}

QString textOr(const QVariant& v, const QString& fallback) {
    return v.isNull() ? fallback : v.toString();
}

qint64 integer(sqlite::Database& db, const QString& sql, const sqlite::Args& args) {
    return db.rawQueryFirst(sql, args).value(QStringLiteral("n")).toLongLong();
}

} // namespace

// The account's lines dated within [from, until), by date, then header, then line, are read the
// cheaper of two ways:
// - the account's own index over the run of header ids that the range's headers span, each
//   line's header looked up for its date (a header in the run dated outside the range is left out
//   by the date test) and the lines sorted: the cost follows the account's lines in that run,
//   which one back-dated voucher can stretch over most of the year;
// - the range's headers in date order, each one's lines of the account looked up; they come out
//   in order: the cost follows the headers of the range, however their ids lie.
// A line found the first way costs about what a header walked the second way does (one look-up
// each, against two look-ups and no sort), so the account's lines in the run are counted up to
// as many as the range has headers, and the first way is taken below that: for a month of the
// busiest account with a back-dated journal in it the second way is several times cheaper, for
// its whole year the first. A range without headers has no ids, and the NULL bounds of the
// first way match nothing.
ledger_lines::Read ledger_lines::readFor(sqlite::Database& db, qint64 account, const DayRange& days) {
    const sqlite::Row range = db.rawQueryFirst(query_sql::kHeadersInRange, {days.from, days.until});
    const qint64 headers = range.value(QStringLiteral("headers")).toLongLong();
    const QVariant firstId = range.value(QStringLiteral("first_id"));
    const QVariant lastId = range.value(QStringLiteral("last_id"));
    const bool fewInRun = headers == 0 || integer(db, query_sql::kAccountLinesInIdsUpTo,
                                                  {account, firstId, lastId, headers}) < headers;
    if (fewInRun)
        return Read{query_sql::kLedgerLines, {account, firstId, lastId, days.from, days.until}};
    return Read{query_sql::kLedgerLinesOfHeaders, {account, days.from, days.until}};
}

namespace {

sqlite::CompactRowSet linesInRange(sqlite::Database& db, qint64 account, const DayRange& days) {
    const ledger_lines::Read read = ledger_lines::readFor(db, account, days);
    return db.compactQuery(read.sql, read.args);
}

} // namespace

ledger_lines::Head ledger_lines::headOf(sqlite::Database& db, qint64 account, const DayRange& days) {
    const sqlite::Row head = db.rawQueryFirst(query_sql::kLedgerAccount, {account});
    if (head.isEmpty())
        throw Refusal(QStringLiteral("Target ledger chart profile not found."));
    return {textOr(head.value(QStringLiteral("name")), QStringLiteral("Unknown Account")),
            textOr(head.value(QStringLiteral("account_type")), QStringLiteral("GENERAL")),
            openingAmount(head.value(QStringLiteral("opening_balance"))) +
                earlierMovement(db, account, days.from)};
}

LedgerStatementReport DatabaseHelper::generateGeneralLedgerReport(qint64 accountCode,
                                                                  const QDateTime& firstDay,
                                                                  const QDateTime& lastDay) {
    sqlite::Database& db = database();
    // The range ends at the midnight after the last day, so lines stamped within its last
    // second (23:59:59.500) belong to it and not to nothing.
    const DayRange days = DayRange::ofDays(firstDay.date(), lastDay.date());
    ledger_lines::Head head = ledger_lines::headOf(db, accountCode, days);
    LedgerStatementReport report;
    report.accountName = std::move(head.accountName);
    report.accountType = std::move(head.accountType);
    report.openingBalance = head.openingBalance;
    report.postingsList = linesInRange(db, accountCode, days);
    return report;
}
