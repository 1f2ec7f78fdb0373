// How the ledger statement reads an account over a range: which of its two statements reads the
// lines, with which arguments (ledger_lines.cpp explains the choice), and the figures that need
// no line read at all. The benchmarks time the same statement bare.
#pragma once

#include "data/report_types.h"
#include "domain/minor_units.h"

namespace ledger_lines {

struct Read {
    QString sql;
    sqlite::Args args;
};

// The range's headers: how many, and the run of ids they span (both NULL when there are none).
// Counting them walks the headers' date index over the range; a load that reads the lines and
// the totals of one range counts them once.
struct HeaderRun {
    qint64 headers = 0;
    QVariant firstId;
    QVariant lastId;
};
HeaderRun headerRunOf(sqlite::Database& db, const DayRange& days);

Read readFor(sqlite::Database& db, qint64 account, const DayRange& days);
Read readFor(sqlite::Database& db, qint64 account, const DayRange& days, const HeaderRun& run);

// The account's name and type ("Unknown Account" and "GENERAL" when it has none) and its period
// opening: the stored opening amount and every line dated before the range. Throws "Target ledger
// chart profile not found." for a code no account has. Every sum here is counted in whole minor
// units at `places` (the books' places), so it is exact however many lines it takes.
struct Head {
    QString accountName;
    QString accountType;
    double openingBalance = 0.0;
};
Head headOf(sqlite::Database& db, qint64 account, const DayRange& days, int places);

// The signed total of the account's lines dated before `from`.
money::Money earlierMovement(sqlite::Database& db, qint64 account, const QString& from, int places);

// The amounts of the account's lines dated within the range: those of sign 1, and all others.
struct RangeTotals {
    money::Money debits;
    money::Money credits;
};
RangeTotals rangeTotals(sqlite::Database& db, qint64 account, const DayRange& days, int places);
RangeTotals rangeTotals(sqlite::Database& db, qint64 account, const DayRange& days, const HeaderRun& headers,
                        int places);

} // namespace ledger_lines
