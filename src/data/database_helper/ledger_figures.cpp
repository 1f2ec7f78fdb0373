// The figures of a ledger statement that need none of its lines: the movement of an account
// before a range (its period opening, less the stored amount) and its debits and credits within.
//
// For the stock, tax and revenue accounts, which have a line in nearly every voucher, walking the
// lines costs most of a statement; a memo of every header's date and of the account's sums per
// header turns both figures into passes over memory (see LedgerMemo and earlierMovement()).
#include "data/database_helper/ledger_lines.h"
#include "data/database_helper/query_sql.h"
#include "data/sqlite/compact_row_set.h"

#include <QByteArray>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Below this many lines an account's own lines are the cheapest way in.
constexpr qint64 kBusyAccountLines = 2000;
// Up to this many headers walked, a busy account's opening is summed by the walks rather than
// from the memo, unless the memo is already at hand.
constexpr qint64 kShortWalk = 500;

qint64 integer(sqlite::Database& db, const QString& sql, const sqlite::Args& args) {
    return db.rawQueryFirst(sql, args).value(QStringLiteral("n")).toLongLong();
}

double total(sqlite::Database& db, const QString& sql, const sqlite::Args& args) {
    return db.rawQueryFirst(sql, args).value(QStringLiteral("movement")).toDouble();
}

bool isBusy(sqlite::Database& db, qint64 account) {
    return integer(db, query_sql::kAccountLinesUpTo, {account, kBusyAccountLines}) >= kBusyAccountLines;
}

// What the opening of a busy account needs, kept for one connection while nothing is written to
// the book: every header's date in id order, and for the few accounts last asked for, their
// movement under each header with its running total. The opening is then a look-up and a pass
// over memory, not a walk over the account's lines below the pivot and over half the headers.
// It is all read again when this connection has changed any row or its schema, or another one
// has committed; and it is neither used nor read inside a transaction, whose writes could still
// be undone.
class LedgerMemo {
public:
    // The memo of the book as it stands now, read first where it is not, or nothing where it
    // cannot be used.
    static LedgerMemo* current(sqlite::Database& db) { return of(db, true); }
    // The same, but only where it has been read already for the book as it stands: reading it
    // costs a pass over every header, which one statement alone seldom repays.
    static LedgerMemo* ifKept(sqlite::Database& db) { return of(db, false); }

    // The debits and credits of the account's lines under headers dated within [from, until):
    // one pass over the account's headers beside every header, both in id order.
    ledger_lines::RangeTotals totalsWithin(sqlite::Database& db, qint64 account, const QByteArray& from,
                                           const QByteArray& until) {
        const AccountMovement& a = movementOf(db, account);
        ledger_lines::RangeTotals totals;
        qsizetype i = 0;
        for (qsizetype k = 0; k < qsizetype(a.headers.size()); ++k) {
            while (i < qsizetype(m_ids.size()) && m_ids[i] < a.headers[k])
                ++i;
            if (i == qsizetype(m_ids.size()))
                break;
            if (m_ids[i] == a.headers[k] && !dateBefore(i, from) && dateBefore(i, until)) {
                totals.debits += a.debits[k];
                totals.credits += a.credits[k];
            }
        }
        return totals;
    }

    // The signed total of the account's lines under headers dated before `from`: those under a
    // header below `pivot`, less those of such headers dated from `from` on, plus those of headers
    // from `pivot` on dated before it (see earlierMovement() for the pivot).
    double earlierMovement(sqlite::Database& db, qint64 account, qint64 pivot, const QByteArray& from) {
        const AccountMovement& a = movementOf(db, account);
        const auto below = std::lower_bound(a.headers.begin(), a.headers.end(), pivot) - a.headers.begin();
        double sum = a.runningBelow[below];
        const auto split = std::lower_bound(m_ids.begin(), m_ids.end(), pivot) - m_ids.begin();
        for (qsizetype i = 0; i < qsizetype(m_ids.size()); ++i) {
            const bool before = dateBefore(i, from);
            if (i < split && !before)
                sum -= a.under(m_ids[i]);
            else if (i >= split && before)
                sum += a.under(m_ids[i]);
        }
        return sum;
    }

private:
    static constexpr qsizetype kAccountsKept = 4;

    static LedgerMemo* of(sqlite::Database& db, bool read) {
        static LedgerMemo kept;
        if (!sqlite3_get_autocommit(db.handle()))
            return nullptr;
        const Stamp now = Stamp::of(db);
        if (!(kept.m_stamp == now)) {
            if (!read)
                return nullptr;
            kept.readDates(db);
            kept.m_accounts.clear();
            kept.m_stamp = now;
        }
        return kept.m_usable ? &kept : nullptr;
    }

    struct Stamp {
        quint64 connection = 0;
        sqlite3_int64 changes = -1;
        qint64 dataVersion = -1;
        qint64 schemaVersion = -1;
        bool operator==(const Stamp&) const = default;
        static Stamp of(sqlite::Database& db) {
            return {db.serial(), sqlite3_total_changes64(db.handle()),
                    integer(db, QStringLiteral("SELECT data_version AS n FROM pragma_data_version"), {}),
                    integer(db, QStringLiteral("SELECT schema_version AS n FROM pragma_schema_version"), {})};
        }
    };

    struct AccountMovement {
        qint64 account = 0;
        std::vector<qint64> headers;      // ascending: the headers with lines of the account
        std::vector<double> movement;     // the account's signed total under each
        std::vector<double> debits;       // its lines of sign 1 under each
        std::vector<double> credits;      // its other lines under each
        std::vector<double> runningBelow; // runningBelow[k]: the total under headers[0..k)
        double under(qint64 header) const {
            const auto at = std::lower_bound(headers.begin(), headers.end(), header);
            return at != headers.end() && *at == header ? movement[at - headers.begin()] : 0.0;
        }
    };

    const AccountMovement& movementOf(sqlite::Database& db, qint64 account) {
        for (auto it = m_accounts.begin(); it != m_accounts.end(); ++it) {
            if (it->account == account) {
                std::rotate(it, it + 1, m_accounts.end()); // the latest asked for goes last
                return m_accounts.back();
            }
        }
        if (qsizetype(m_accounts.size()) >= kAccountsKept)
            m_accounts.erase(m_accounts.begin());
        AccountMovement a;
        a.account = account;
        const sqlite::CompactRowSet rows = db.compactQuery(query_sql::kAccountMovementByHeader, {account});
        a.headers.reserve(rows.size());
        a.movement.reserve(rows.size());
        a.debits.reserve(rows.size());
        a.credits.reserve(rows.size());
        a.runningBelow.reserve(rows.size() + 1);
        double running = 0.0;
        a.runningBelow.push_back(running);
        for (qsizetype r = 0; r < rows.size(); ++r) {
            a.headers.push_back(rows.integer(r, 0));
            a.movement.push_back(rows.real(r, 1));
            a.debits.push_back(rows.real(r, 2));
            a.credits.push_back(rows.real(r, 3));
            running += rows.real(r, 1);
            a.runningBelow.push_back(running);
        }
        m_accounts.push_back(std::move(a));
        return m_accounts.back();
    }

    void readDates(sqlite::Database& db) {
        const sqlite::CompactRowSet rows = db.compactQuery(query_sql::kHeaderDates, {});
        m_ids.clear();
        m_ends.clear();
        m_dates.clear();
        m_ids.reserve(rows.size());
        m_ends.reserve(rows.size());
        m_usable = true;
        for (qsizetype r = 0; r < rows.size(); ++r) {
            // A date held as anything but text compares with a text bound by SQLite's own rules
            // (a number below every text, a blob above): such a book keeps to the walks.
            if (rows.integer(r, 2) == 0)
                m_usable = false;
            m_ids.push_back(rows.integer(r, 0));
            const QByteArrayView date = rows.utf8(r, 1);
            m_dates.append(date.data(), date.size());
            m_ends.push_back(m_dates.size());
        }
    }

    // date < from as SQLite compares two texts without a collation: byte by byte, a prefix first.
    bool dateBefore(qsizetype i, const QByteArray& from) const {
        const qsizetype begin = i == 0 ? 0 : m_ends[i - 1];
        const qsizetype length = m_ends[i] - begin;
        const int c =
            std::memcmp(m_dates.constData() + begin, from.constData(), size_t(std::min(length, from.size())));
        return c < 0 || (c == 0 && length < from.size());
    }

    Stamp m_stamp;
    bool m_usable = false;
    std::vector<qint64> m_ids;     // every header, ascending
    std::vector<qsizetype> m_ends; // where each one's date ends in m_dates
    QByteArray m_dates;
    std::vector<AccountMovement> m_accounts;
};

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
// Outside a transaction the memo above does the same sums in memory; the walks serve inside one
// and on a book whose dates are not all held as text.
} // namespace

double ledger_lines::earlierMovement(sqlite::Database& db, qint64 account, const QString& from) {
    if (!isBusy(db, account))
        return total(db, query_sql::kEarlierMovementOfFewLines, {account, from});

    const qint64 end = integer(db, query_sql::kHeaderAfterLast, {});
    const sqlite::Row first = db.rawQueryFirst(query_sql::kFirstHeaderFrom, {from});
    const qint64 pivot = first.isEmpty() ? end : first.value(QStringLiteral("id")).toLongLong();

    // The walks below visit about as many headers as lie on the nearer side of the pivot: near
    // either end of the book (a range that starts with it, as a year's often does) that is few,
    // and cheaper than reading the memo for one statement.
    const bool fewerBelow = pivot - 1 <= end - pivot;
    const qint64 walked = fewerBelow ? pivot - 1 : end - pivot;
    if (LedgerMemo* memo = walked <= kShortWalk ? LedgerMemo::ifKept(db) : LedgerMemo::current(db))
        return memo->earlierMovement(db, account, pivot, from.toUtf8());

    const double belowPivot = total(db, query_sql::kMovementBelowHeader, {account, pivot});
    const double belowPivotButLater =
        fewerBelow ? total(db, query_sql::kMovementBelowHeaderFromByIds, {account, pivot, from})
                   : total(db, query_sql::kMovementBelowHeaderFrom, {account, from, pivot});
    const double fromPivotButEarlier =
        fewerBelow ? total(db, query_sql::kMovementFromHeaderBefore, {account, from, pivot})
                   : total(db, query_sql::kMovementFromHeaderBeforeByIds, {account, pivot, from});
    return belowPivot - belowPivotButLater + fromPivotButEarlier;
}

// The range's lines, for a busy account, are counted from its index over the run of header ids
// the range spans (nothing but the index read) less those under headers of that run dated
// outside the range, found through the date index outside it: the cost follows the headers
// outside the range, which for a year of a book of a year or so are few. Where those outnumber
// the headers inside, the range's lines are summed through their headers instead.
ledger_lines::RangeTotals ledger_lines::rangeTotals(sqlite::Database& db, qint64 account,
                                                    const DayRange& days) {
    const auto totalsOf = [&db](const QString& sql, const sqlite::Args& args) {
        const sqlite::Row sums = db.rawQueryFirst(sql, args);
        return RangeTotals{sums.value(QStringLiteral("debits")).toDouble(),
                           sums.value(QStringLiteral("credits")).toDouble()};
    };
    const sqlite::Row range = db.rawQueryFirst(query_sql::kHeadersInRange, {days.from, days.until});
    const qint64 inside = range.value(QStringLiteral("headers")).toLongLong();
    if (inside == 0)
        return {};
    const QVariant firstId = range.value(QStringLiteral("first_id"));
    const QVariant lastId = range.value(QStringLiteral("last_id"));
    const auto direct = [&] {
        return totalsOf(query_sql::kRangeTotals, {account, firstId, lastId, days.from, days.until});
    };
    if (!isBusy(db, account))
        return direct();
    if (LedgerMemo* memo = LedgerMemo::ifKept(db))
        return memo->totalsWithin(db, account, days.from.toUtf8(), days.until.toUtf8());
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
