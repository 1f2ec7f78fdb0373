// The general ledger statement's arithmetic and texts: the debit and credit totals of a range's
// postings, the closing balance from the period opening, and how dates, amounts and balances read
// on the screen and in the printed ledger book.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace ledger {

// One journal line of the account in the range.
struct Posting {
    QVariant voucherNumber; // may be missing
    QString voucherDate;    // as stored
    QVariant narration;     // may be missing
    double amount = 0.0;
    int accountSign = 1; // 1 debit; anything else counts as a credit
};

struct Totals {
    double debits = 0.0;
    double credits = 0.0;
    double closing = 0.0; // opening + debits - credits
};
Totals totalsOf(double opening, const QList<Posting>& postings);

// The mark and the amount with two decimals (1250.5 -> "₹1250.50").
QString amountText(const QString& mark, double amount);
// The mark, |value| with two decimals, and " Dr." at zero or more, " Cr." below zero (as the
// value shows at two decimals, so a residue below half a paisa reads as zero Dr.).
QString balanceText(const QString& mark, double value);
// A range end as day-month-year ("05-03-2026").
QString dayText(const QDate& day);
// The stored date-time before its first "T".
QString postingDay(const QString& voucherDate);
QString voucherText(const QVariant& voucherNumber); // or "--"
QString narrationText(const QVariant& narration);   // or "General Allocation Entry."
// The book's currency mark: every "₹" as "Rs.", any other mark as it is.
QString bookMark(const QString& currencySymbol);
// "Ledger_Statement_" and the account name with every blank as "_".
QString jobName(const QString& accountName);

} // namespace ledger
