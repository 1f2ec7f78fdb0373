// How the ledger statement reads an account over a range of days: which statement reads its
// lines, its name, type and period opening, and its debits and credits within.
//
// A journal line carries no date of its own; its header does. Header ids mostly follow the dates
// (a voucher is mostly written on its day), but not always: a journal entered in December for
// June gives June's headers a run of ids that reaches into December. The lines of the range are
// therefore read whichever way costs less for this account and range (see readFor()).
//
// For the stock, tax and revenue accounts, which have a line in nearly every voucher, walking the
// lines costs most of a statement; a memo of every header's date and of the account's sums per
// header turns the opening and the range totals into passes over memory (see LedgerMemo and
// earlierMovement()).
#include "data/shared/ledger_lines.h"

#include "base/errors.h"
#include "data/shared/ledger_memo.h"
#include "data/shared/query_sql.h"

namespace {

// Below this many lines an account's own lines are the cheapest way in.
constexpr qint64 kBusyAccountLines = 2000;
// Up to this many headers walked, a busy account's opening is summed by the walks rather than
// from the memo, unless the memo is already at hand.
constexpr qint64 kShortWalk = 500;

qint64 integer(sqlite::Database& db, const QString& sql, const sqlite::Args& args) {
    return db.rawQueryFirst(sql, args).value(QStringLiteral("n")).toLongLong();
}

// A sum of the statements below, which count whole minor units and take the scale first.
money::Money total(sqlite::Database& db, const QString& sql, int places, sqlite::Args args) {
    args.prepend(money::scaleOf(places));
    return money::Money::ofMinor(db.rawQueryFirst(sql, args).value(QStringLiteral("movement")).toLongLong());
}

bool isBusy(sqlite::Database& db, qint64 account) {
    return integer(db, query_sql::kAccountLinesUpTo, {account, kBusyAccountLines}) >= kBusyAccountLines;
}

// The stored opening amount as a number; NULL or text that is not a number counts as nothing.
double openingAmount(const QVariant& stored) {
    bool ok = false;
    const double value = stored.isNull() ? 0.0 : stored.toDouble(&ok);
    return ok ? value : 0.0;
}

QString textOr(const QVariant& v, const QString& fallback) {
    return v.isNull() ? fallback : v.toString();
}

} // namespace

ledger_lines::HeaderRun ledger_lines::headerRunOf(sqlite::Database& db, const DayRange& days) {
    const sqlite::Row range = db.rawQueryFirst(query_sql::kHeadersInRange, {days.from, days.until});
    return {range.value(QStringLiteral("headers")).toLongLong(), range.value(QStringLiteral("first_id")),
            range.value(QStringLiteral("last_id"))};
}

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
    return readFor(db, account, days, headerRunOf(db, days));
}

ledger_lines::Read ledger_lines::readFor(sqlite::Database& db, qint64 account, const DayRange& days,
                                         const HeaderRun& run) {
    const bool fewInRun =
        run.headers == 0 || integer(db, query_sql::kAccountLinesInIdsUpTo,
                                    {account, run.firstId, run.lastId, run.headers}) < run.headers;
    if (fewInRun)
        return Read{query_sql::kLedgerLines, {account, run.firstId, run.lastId, days.from, days.until}};
    return Read{query_sql::kLedgerLinesOfHeaders, {account, days.from, days.until}};
}

ledger_lines::Head ledger_lines::headOf(sqlite::Database& db, qint64 account, const DayRange& days,
                                        int places) {
    const sqlite::Row head = db.rawQueryFirst(query_sql::kLedgerAccount, {account});
    if (head.isEmpty())
        throw Refusal(QStringLiteral("Target ledger chart profile not found."));
    return {textOr(head.value(QStringLiteral("name")), QStringLiteral("Unknown Account")),
            textOr(head.value(QStringLiteral("account_type")), QStringLiteral("GENERAL")),
            (money::Money::of(openingAmount(head.value(QStringLiteral("opening_balance"))), places) +
             earlierMovement(db, account, days.from, places))
                .toDouble(places)};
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
// Outside a transaction the memo (LedgerMemo) does the same sums in memory; the walks serve inside one
// and on a book whose dates are not all held as text.
money::Money ledger_lines::earlierMovement(sqlite::Database& db, qint64 account, const QString& from,
                                           int places) {
    if (!isBusy(db, account))
        return total(db, query_sql::kEarlierMovementOfFewLines, places, {account, from});

    const qint64 end = integer(db, query_sql::kHeaderAfterLast, {});
    const sqlite::Row first = db.rawQueryFirst(query_sql::kFirstHeaderFrom, {from});
    const qint64 pivot = first.isEmpty() ? end : first.value(QStringLiteral("id")).toLongLong();

    // The walks below visit about as many headers as lie on the nearer side of the pivot: near
    // either end of the book (a range that starts with it, as a year's often does) that is few,
    // and cheaper than reading the memo for one statement.
    const bool fewerBelow = pivot - 1 <= end - pivot;
    const qint64 walked = fewerBelow ? pivot - 1 : end - pivot;
    if (LedgerMemo* memo = walked <= kShortWalk ? LedgerMemo::ifKept(db) : LedgerMemo::current(db))
        return memo->earlierMovement(db, account, pivot, from.toUtf8(), places);

    const money::Money belowPivot = total(db, query_sql::kMovementBelowHeader, places, {account, pivot});
    const money::Money belowPivotButLater =
        fewerBelow ? total(db, query_sql::kMovementBelowHeaderFromByIds, places, {account, pivot, from})
                   : total(db, query_sql::kMovementBelowHeaderFrom, places, {account, from, pivot});
    const money::Money fromPivotButEarlier =
        fewerBelow ? total(db, query_sql::kMovementFromHeaderBefore, places, {account, from, pivot})
                   : total(db, query_sql::kMovementFromHeaderBeforeByIds, places, {account, pivot, from});
    return belowPivot - belowPivotButLater + fromPivotButEarlier;
}

// The range's lines, for a busy account, are counted from its index over the run of header ids
// the range spans (nothing but the index read) less those under headers of that run dated
// outside the range, found through the date index outside it: the cost follows the headers
// outside the range, which for a year of a book of a year or so are few. Where those outnumber
// the headers inside, the range's lines are summed through their headers instead.
ledger_lines::RangeTotals ledger_lines::rangeTotals(sqlite::Database& db, qint64 account,
                                                    const DayRange& days, int places) {
    return rangeTotals(db, account, days, headerRunOf(db, days), places);
}

ledger_lines::RangeTotals ledger_lines::rangeTotals(sqlite::Database& db, qint64 account,
                                                    const DayRange& days, const HeaderRun& headers,
                                                    int places) {
    const auto totalsOf = [&db, places](const QString& sql, sqlite::Args args) {
        args.prepend(money::scaleOf(places));
        const sqlite::Row sums = db.rawQueryFirst(sql, args);
        return RangeTotals{money::Money::ofMinor(sums.value(QStringLiteral("debits")).toLongLong()),
                           money::Money::ofMinor(sums.value(QStringLiteral("credits")).toLongLong())};
    };
    const qint64 inside = headers.headers;
    if (inside == 0)
        return {};
    const QVariant& firstId = headers.firstId;
    const QVariant& lastId = headers.lastId;
    const auto direct = [&] {
        return totalsOf(query_sql::kRangeTotals, {account, firstId, lastId, days.from, days.until});
    };
    if (!isBusy(db, account))
        return direct();
    if (LedgerMemo* memo = LedgerMemo::ifKept(db))
        return memo->totalsWithin(db, account, days.from.toUtf8(), days.until.toUtf8(), places);
    const qint64 all = integer(db, query_sql::kHeaderAfterLast, {}) - 1;
    if (all - inside > inside)
        return direct();
    RangeTotals run = totalsOf(query_sql::kRunTotals, {account, firstId, lastId});
    for (const RangeTotals& outside :
         {totalsOf(query_sql::kRunTotalsDatedBefore, {account, days.from, firstId, lastId}),
          totalsOf(query_sql::kRunTotalsDatedFrom, {account, days.until, firstId, lastId})}) {
        run.debits -= outside.debits;
        run.credits -= outside.credits;
    }
    return run;
}
