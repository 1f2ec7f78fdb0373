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
#include "data/sqlite/compact_row_set.h"

#include <QByteArray>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <vector>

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

// What the opening of a busy account needs, kept for one connection while nothing is written to
// the book: every header's date in id order, and for the few accounts last asked for, their
// movement under each header with its running total. The opening is then a look-up and a pass
// over memory, not a walk over the account's lines below the pivot and over half the headers.
// It is all read again when this connection has changed any row or its schema, or another one
// has committed; and it is neither used nor read inside a transaction, whose writes could still
// be undone.
class LedgerMemo {
public:
    // The memo of the book as it stands now, or nothing where it cannot be used.
    static LedgerMemo* current(sqlite::Database& db) {
        static LedgerMemo kept;
        if (!sqlite3_get_autocommit(db.handle()))
            return nullptr;
        const Stamp now = Stamp::of(db);
        if (!(kept.m_stamp == now)) {
            kept.readDates(db);
            kept.m_accounts.clear();
            kept.m_stamp = now;
        }
        return kept.m_usable ? &kept : nullptr;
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
        a.runningBelow.reserve(rows.size() + 1);
        double running = 0.0;
        a.runningBelow.push_back(running);
        for (qsizetype r = 0; r < rows.size(); ++r) {
            a.headers.push_back(rows.integer(r, 0));
            a.movement.push_back(rows.real(r, 1));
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
double earlierMovement(sqlite::Database& db, qint64 account, const QString& from) {
    if (lineCountUpTo(db, account, kBusyAccountLines) < kBusyAccountLines)
        return total(db, query_sql::kEarlierMovementOfFewLines, {account, from});

    const qint64 end = integer(db, query_sql::kHeaderAfterLast, {});
    const sqlite::Row first = db.rawQueryFirst(query_sql::kFirstHeaderFrom, {from});
    const qint64 pivot = first.isEmpty() ? end : first.value(QStringLiteral("id")).toLongLong();

    if (LedgerMemo* memo = LedgerMemo::current(db))
        return memo->earlierMovement(db, account, pivot, from.toUtf8());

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
