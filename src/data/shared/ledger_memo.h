// LedgerMemo: what the opening and the range totals of a busy account need, kept in memory for
// one connection while nothing is written to the book (ledger_lines.cpp decides when to use it).
#pragma once

#include "data/shared/ledger_lines.h"

#include <QByteArray>

#include <vector>

// Every header's date in id order, and for the few accounts last asked for, their movement under
// each header with its running total. The opening is then a look-up and a pass over memory, not a
// walk over the account's lines below the pivot and over half the headers. It is all read again
// when this connection has changed any row or its schema, or another one has committed; and it is
// neither used nor read inside a transaction, whose writes could still be undone.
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
                                           const QByteArray& until, int places);

    // The signed total of the account's lines under headers dated before `from`: those under a
    // header below `pivot`, less those of such headers dated from `from` on, plus those of headers
    // from `pivot` on dated before it (see ledger_lines::earlierMovement() for the pivot).
    money::Money earlierMovement(sqlite::Database& db, qint64 account, qint64 pivot, const QByteArray& from,
                                 int places);

private:
    static constexpr qsizetype kAccountsKept = 4;

    struct Stamp {
        quint64 connection = 0;
        qint64 changes = -1;
        qint64 dataVersion = -1;
        qint64 schemaVersion = -1;
        bool operator==(const Stamp&) const = default;
        static Stamp of(sqlite::Database& db);
    };

    // In whole minor units at `places`.
    struct AccountMovement {
        qint64 account = 0;
        int places = 0;
        std::vector<qint64> headers;      // ascending: the headers with lines of the account
        std::vector<qint64> movement;     // the account's signed total under each
        std::vector<qint64> debits;       // its lines of sign 1 under each
        std::vector<qint64> credits;      // its other lines under each
        std::vector<qint64> runningBelow; // runningBelow[k]: the total under headers[0..k)
        qint64 under(qint64 header) const;
    };

    static LedgerMemo* of(sqlite::Database& db, bool read);
    const AccountMovement& movementOf(sqlite::Database& db, qint64 account, int places);
    void readDates(sqlite::Database& db);
    // date < from as SQLite compares two texts without a collation: byte by byte, a prefix first.
    bool dateBefore(qsizetype i, const QByteArray& from) const;

    Stamp m_stamp;
    bool m_usable = false;
    std::vector<qint64> m_ids;     // every header, ascending
    std::vector<qsizetype> m_ends; // where each one's date ends in m_dates
    QByteArray m_dates;
    std::vector<AccountMovement> m_accounts;
};
