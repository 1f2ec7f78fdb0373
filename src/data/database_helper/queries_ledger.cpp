// The general ledger statement of one account over a run of whole days: the balance it opened
// with and its journal lines inside the range.
//
// A journal line carries no date of its own; its header does. For an account with few lines the
// statement walks the account's lines and looks up each header. The stock, tax and revenue
// accounts have a line in nearly every voucher, so for them it walks the headers of the range
// instead, and finds the earlier movement from the account's lines by header id, which follows
// the date closely (see earlierMovement()).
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

// The account's lines dated within [from, until), by date, then header, then line. Both ways in
// yield the same rows in the same order; the cheaper one is the one that visits fewer rows.
sqlite::RowSet linesInRange(sqlite::Database& db, qint64 account, const DayRange& days) {
    const qint64 headers = integer(db, query_sql::kHeadersInRange, {days.from, days.until});
    const bool fewLines = lineCountUpTo(db, account, headers) < headers;
    return db.rawQuery(fewLines ? query_sql::kLedgerLinesByAccount : query_sql::kLedgerLinesByHeaders,
                       {account, days.from, days.until});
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
        throw std::runtime_error("Target ledger chart profile not found.");

    LedgerStatementReport report;
    report.accountName = textOr(head.value(QStringLiteral("name")), QStringLiteral("Unknown Account"));
    report.accountType = textOr(head.value(QStringLiteral("account_type")), QStringLiteral("GENERAL"));
    report.openingBalance = openingAmount(head.value(QStringLiteral("opening_balance"))) +
                            earlierMovement(db, accountCode, days.from);
    report.postingsList = linesInRange(db, accountCode, days);
    return report;
}
