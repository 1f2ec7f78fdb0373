// The general ledger statement of one account over a run of whole days: the balance it opened
// with and its journal lines inside the range.
//
// A journal line carries no date of its own; its header does. Header ids mostly follow the dates
// (a voucher is mostly written on its day), but not always: a journal entered in December for
// June gives June's headers a run of ids that reaches into December. The lines of the range are
// therefore read whichever way costs less for this account and range (see linesInRange()). The
// earlier movement of an account with few lines walks those lines and looks up each header; for
// the stock, tax and revenue accounts, which have a line in nearly every voucher, it counts by
// header id and puts right the headers whose dates are out of step (see earlierMovement()).
#include "base/errors.h"
#include "data/database_helper.h"
#include "data/database_helper/ledger_lines.h"
#include "data/database_helper/query_sql.h"

#include <optional>

#include <stdexcept>

namespace {

// Below this many lines an account's own lines are the cheapest way in.
constexpr qint64 kBusyAccountLines = 2000;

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

double total(sqlite::Database& db, const QString& sql, const sqlite::Args& args) {
    return db.rawQueryFirst(sql, args).value(QStringLiteral("movement")).toDouble();
}

// The account's lines, counted no further than `cap`.
qint64 lineCountUpTo(sqlite::Database& db, qint64 account, qint64 cap) {
    return integer(db, query_sql::kAccountLinesUpTo, {account, cap});
}

// The signed total of the account's lines dated before `from`.
//
// For a busy account: take a pivot header id P (that of the earliest header dated from `from` on).
// Every line under a header below P is counted straight from the account's index, no header
// visited; then the headers on the wrong side of P are put right: those below P dated from `from`
// on are taken out, those from P on dated before `from` are added. The sum is exact however the
// ids and dates interleave. Each correction is found by walking one of two sides: the headers'
// date index on the far side of `from` (testing each id), or the headers by id on the far side of
// P (testing each date). Ids mostly follow dates, so below P lie about as many headers as are
// dated before `from`, and each correction walks the side that holds fewer of them: the cost
// stays within one walk over the headers, and near either end of the book far less.
// Counting lines by header id alone takes every line to have its header: nothing deletes a
// header but the factory wipe, which deletes the lines with it.
double earlierMovement(sqlite::Database& db, qint64 account, const QString& from) {
    if (lineCountUpTo(db, account, kBusyAccountLines) < kBusyAccountLines)
        return total(db, query_sql::kEarlierMovementOfFewLines, {account, from});

    const qint64 end = integer(db, query_sql::kHeaderAfterLast, {});
    const sqlite::Row first = db.rawQueryFirst(query_sql::kFirstHeaderFrom, {from});
    const qint64 pivot = first.isEmpty() ? end : first.value(QStringLiteral("id")).toLongLong();
    const bool fewerBelow = pivot - 1 <= end - pivot;

    const double belowPivot = total(db, query_sql::kMovementBelowHeader, {account, pivot});
    const double belowPivotButLater =
        fewerBelow ? total(db, query_sql::kMovementBelowHeaderFromByIds, {account, pivot, from})
                   : total(db, query_sql::kMovementBelowHeaderFrom, {account, from, pivot});
    const double fromPivotButEarlier =
        fewerBelow ? total(db, query_sql::kMovementFromHeaderBefore, {account, from, pivot})
                   : total(db, query_sql::kMovementFromHeaderBeforeByIds, {account, pivot, from});
    return belowPivot - belowPivotButLater + fromPivotButEarlier;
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

LedgerStatementReport DatabaseHelper::generateGeneralLedgerReport(qint64 accountCode,
                                                                  const QDateTime& firstDay,
                                                                  const QDateTime& lastDay) {
    sqlite::Database& db = database();
    // The range ends at the midnight after the last day, so lines stamped within its last
    // second (23:59:59.500) belong to it and not to nothing.
    const DayRange days = DayRange::ofDays(firstDay.date(), lastDay.date());

    const sqlite::Row head = db.rawQueryFirst(query_sql::kLedgerAccount, {accountCode});
    if (head.isEmpty())
        throw Refusal(QStringLiteral("Target ledger chart profile not found."));

    LedgerStatementReport report;
    report.accountName = textOr(head.value(QStringLiteral("name")), QStringLiteral("Unknown Account"));
    report.accountType = textOr(head.value(QStringLiteral("account_type")), QStringLiteral("GENERAL"));
    report.openingBalance = openingAmount(head.value(QStringLiteral("opening_balance"))) +
                            earlierMovement(db, accountCode, days.from);
    report.postingsList = linesInRange(db, accountCode, days);
    return report;
}
