// The general ledger statement of one account over a run of whole days: the balance it opened
// with and its journal lines inside the range.
//
// A journal line carries no date of its own; its header does, and header ids follow the dates
// closely (a voucher is mostly written on its day). The lines of the range are read from the
// account's own index over the run of header ids the range's headers span. The earlier movement
// of an account with few lines walks those lines and looks up each header; for the stock, tax and
// revenue accounts, which have a line in nearly every voucher, it counts by header id and puts
// right the few headers whose dates are out of step (see earlierMovement()).
#include "base/errors.h"
#include "data/database_helper.h"
#include "data/database_helper/query_sql.h"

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
// on are taken out, those from P on dated before `from` are added. Only the headers' date index is
// scanned for those, so the cost stays small wherever the range starts, and the sum is exact
// however the ids and dates interleave (back-dated vouchers only make the corrections longer).
// Counting lines by header id alone takes every line to have its header: nothing deletes a
// header but the factory wipe, which deletes the lines with it.
double earlierMovement(sqlite::Database& db, qint64 account, const QString& from) {
    if (lineCountUpTo(db, account, kBusyAccountLines) < kBusyAccountLines)
        return total(db, query_sql::kEarlierMovementOfFewLines, {account, from});

    const sqlite::Row first = db.rawQueryFirst(query_sql::kFirstHeaderFrom, {from});
    const qint64 pivot = first.isEmpty() ? integer(db, query_sql::kHeaderAfterLast, {})
                                         : first.value(QStringLiteral("id")).toLongLong();

    const double belowPivot = total(db, query_sql::kMovementBelowHeader, {account, pivot});
    const double belowPivotButLater = total(db, query_sql::kMovementBelowHeaderFrom, {account, from, pivot});
    const double fromPivotButEarlier =
        total(db, query_sql::kMovementFromHeaderBefore, {account, from, pivot});
    return belowPivot - belowPivotButLater + fromPivotButEarlier;
}

// The account's lines dated within [from, until), by date, then header, then line. Every header
// of the range has an id between the least and the greatest id among them, so only that run of
// the account's index is read (for one month of a busy account, about a month of its lines), each
// line's header looked up for its date; a header in the run dated outside the range (written
// before or after its date) is left out by the date test. A range without headers has no ids, and
// the NULL bounds match nothing.
sqlite::RowSet linesInRange(sqlite::Database& db, qint64 account, const DayRange& days) {
    const sqlite::Row ids = db.rawQueryFirst(query_sql::kHeaderIdsInRange, {days.from, days.until});
    return db.rawQuery(query_sql::kLedgerLines,
                       {account, ids.value(QStringLiteral("first_id")), ids.value(QStringLiteral("last_id")),
                        days.from, days.until});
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
