// The ledger memo: reading every header's date and an account's sums per header, and answering
// the opening and the range totals from them in passes over memory.
#include "data/shared/ledger_memo.h"

#include "data/shared/query_sql.h"
#include "data/sqlite/compact_row_set.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace {

// Reads the column aliased "n" from the first row; with no row the value is invalid and reads as
// 0.
qint64 integer(sqlite::Database& db, const QString& sql) {
    return db.rawQueryFirst(sql, {}).value(QStringLiteral("n")).toLongLong();
}

} // namespace

ledger_lines::RangeTotals LedgerMemo::totalsWithin(sqlite::Database& db, qint64 account,
                                                   const QByteArray& from, const QByteArray& until,
                                                   int places) {
    const AccountMovement& a = movementOf(db, account, places);
    qint64 debits = 0;
    qint64 credits = 0;
    qsizetype i = 0;
    // A merge over two ascending id lists: `i` only moves forward, so each header of the account
    // is matched in one pass. Once every memo id is passed, no later header can match, hence the
    // break.
    for (qsizetype k = 0; k < qsizetype(a.headers.size()); ++k) {
        while (i < qsizetype(m_ids.size()) && m_ids[i] < a.headers[k])
            ++i;
        if (i == qsizetype(m_ids.size()))
            break;
        // Kept only when the header's date is not before `from` but is before `until`, i.e. within
        // [from, until).
        if (m_ids[i] == a.headers[k] && !dateBefore(i, from) && dateBefore(i, until)) {
            debits += a.debits[k];
            credits += a.credits[k];
        }
    }
    return {money::Money::ofMinor(debits), money::Money::ofMinor(credits)};
}

money::Money LedgerMemo::earlierMovement(sqlite::Database& db, qint64 account, qint64 pivot,
                                         const QByteArray& from, int places) {
    const AccountMovement& a = movementOf(db, account, places);
    // `below` counts the account's headers under `pivot`, so runningBelow[below] is their total.
    // The loop then corrects it from dates: with pivot 10, a header 8 dated on or after `from` is
    // taken out, and a header 12 dated before `from` is put in.
    const auto below = std::lower_bound(a.headers.begin(), a.headers.end(), pivot) - a.headers.begin();
    qint64 sum = a.runningBelow[below];
    const auto split = std::lower_bound(m_ids.begin(), m_ids.end(), pivot) - m_ids.begin();
    for (qsizetype i = 0; i < qsizetype(m_ids.size()); ++i) {
        const bool before = dateBefore(i, from);
        if (i < split && !before)
            sum -= a.under(m_ids[i]);
        else if (i >= split && before)
            sum += a.under(m_ids[i]);
    }
    return money::Money::ofMinor(sum);
}

// One memo per process. The stamp holds the connection's serial, so a call on another connection
// differs and the memo is read again. Inside a transaction (autocommit off) nothing is returned.
// The account sums are cleared with the dates because they were read from the book as it stood
// before.
LedgerMemo* LedgerMemo::of(sqlite::Database& db, bool read) {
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
    // The new stamp is kept even when a non-text date made the memo unusable, so an unchanged book
    // is not read again only to be refused again.
    return kept.m_usable ? &kept : nullptr;
}

LedgerMemo::Stamp LedgerMemo::Stamp::of(sqlite::Database& db) {
    // Changes counts rows written on this connection; data_version moves when another connection
    // commits; schema_version moves when the schema changes.
    return {db.serial(), sqlite3_total_changes64(db.handle()),
            integer(db, QStringLiteral("SELECT data_version AS n FROM pragma_data_version")),
            integer(db, QStringLiteral("SELECT schema_version AS n FROM pragma_schema_version"))};
}

qint64 LedgerMemo::AccountMovement::under(qint64 header) const {
    const auto at = std::lower_bound(headers.begin(), headers.end(), header);
    // A header with no lines of the account contributes 0.
    return at != headers.end() && *at == header ? movement[at - headers.begin()] : 0;
}

const LedgerMemo::AccountMovement& LedgerMemo::movementOf(sqlite::Database& db, qint64 account, int places) {
    // A small most-recently-used list keyed by account and places, since the minor units differ
    // with places. A hit is rotated to the back; when full, the front, least recently asked for,
    // is dropped. The returned reference holds only until the next call, which may erase or
    // reallocate.
    for (auto it = m_accounts.begin(); it != m_accounts.end(); ++it) {
        if (it->account == account && it->places == places) {
            std::rotate(it, it + 1, m_accounts.end()); // the latest asked for goes last
            return m_accounts.back();
        }
    }
    if (qsizetype(m_accounts.size()) >= kAccountsKept)
        m_accounts.erase(m_accounts.begin());
    AccountMovement a;
    a.account = account;
    a.places = places;
    const sqlite::CompactRowSet rows =
        db.compactQuery(query_sql::kAccountMovementByHeader, {money::scaleOf(places), account});
    a.headers.reserve(rows.size());
    a.movement.reserve(rows.size());
    a.debits.reserve(rows.size());
    a.credits.reserve(rows.size());
    // One more entry than headers, starting at 0: movements 5 and -2 give runningBelow {0, 5, 3}.
    a.runningBelow.reserve(rows.size() + 1);
    qint64 running = 0;
    a.runningBelow.push_back(running);
    for (qsizetype r = 0; r < rows.size(); ++r) {
        a.headers.push_back(rows.integer(r, 0));
        a.movement.push_back(rows.integer(r, 1));
        a.debits.push_back(rows.integer(r, 2));
        a.credits.push_back(rows.integer(r, 3));
        running += rows.integer(r, 1);
        a.runningBelow.push_back(running);
    }
    m_accounts.push_back(std::move(a));
    return m_accounts.back();
}

void LedgerMemo::readDates(sqlite::Database& db) {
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
        // Dates are packed end to end in m_dates; date i spans [m_ends[i-1], m_ends[i]), the first
        // starting at 0.
        m_dates.append(date.data(), date.size());
        m_ends.push_back(m_dates.size());
    }
}

bool LedgerMemo::dateBefore(qsizetype i, const QByteArray& from) const {
    const qsizetype begin = i == 0 ? 0 : m_ends[i - 1];
    const qsizetype length = m_ends[i] - begin;
    const int c =
        std::memcmp(m_dates.constData() + begin, from.constData(), size_t(std::min(length, from.size())));
    return c < 0 || (c == 0 && length < from.size());
}
