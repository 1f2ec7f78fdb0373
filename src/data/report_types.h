// Typed results of the report queries of DatabaseHelper, and the whole-day range that the
// date-driven reports compare stored date texts with.
#pragma once

#include "data/sqlite/compact_row_set.h"
#include "data/sqlite/database.h"

#include <QDateTime>
#include <QString>

// One account's ledger over a range of days: where it stood when the range began, and its raw
// signed journal lines inside the range (each row keyed voucher_number, voucher_date,
// voucher_type, narration, amount, account_sign), oldest first, in compact form: a year of a busy
// account reaches the screen's table without an object per cell. Running balances and the debit
// and credit columns are the ledger screen's business.
struct LedgerStatementReport {
    QString accountName;
    QString accountType;
    double openingBalance = 0.0;
    sqlite::CompactRowSet postingsList;
};

// Keys "sales" (gross_turnover, out_cgst, out_sgst, out_igst) and "itc" (itc_cgst, itc_sgst,
// itc_igst), each a keyed row of sums that are NULL when no document of that direction matched.
using Gstr3bSummary = QVariantMap;

// A run of whole calendar days as the two texts a stored ISO-8601 date-time is compared with:
// from the first day's midnight (included) up to the midnight after the last day (excluded).
// Ending at the next midnight rather than at 23:59:59.000 keeps whatever was stamped within the
// last second of the last day, milliseconds and microseconds included.
struct DayRange {
    QString from;
    QString until;

    static QString midnightOf(const QDate& day) {
        return day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T00:00:00.000");
    }
    static DayRange ofDays(const QDate& first, const QDate& last) {
        return {midnightOf(first), midnightOf(last.addDays(1))};
    }
};
