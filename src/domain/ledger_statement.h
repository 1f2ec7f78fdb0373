// The general ledger statement's arithmetic and texts: the debit and credit totals of a range's
// postings, the closing balance from the period opening, and how dates, amounts and balances read
// on the screen and in the printed ledger book.
#pragma once

#include "domain/minor_units.h"
#include "domain/money.h"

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
// Summed in whole minor units at `places`, so the totals are exact however many lines they take.
Totals totalsOf(double opening, const QList<Posting>& postings, int places = money::kDefaultPlaces);

// The totals summed line by line, for lines held in a form of their own: a sign of 1 is a debit,
// any other a credit.
// Counted in whole minor units at the places given.
class TotalsSum {
public:
    explicit TotalsSum(int places = money::kDefaultPlaces) : m_places(places) {}
    void add(double amount, qint64 accountSign) {
        (accountSign == 1 ? m_debits : m_credits) += money::Money::of(amount, m_places);
    }
    Totals closedAt(double opening) const {
        const money::Money closing = money::Money::of(opening, m_places) + m_debits - m_credits;
        return {m_debits.toDouble(m_places), m_credits.toDouble(m_places), closing.toDouble(m_places)};
    }

private:
    int m_places;
    money::Money m_debits;
    money::Money m_credits;
};

// The mark and the amount at the company's places (1250.5 -> "₹1250.50" in India).
QString amountText(const money::Format& format, double amount);
// The mark, |value| at the company's places, and " Dr." at zero or more, " Cr." below zero (as
// the value shows at those places, so a residue below half a minor unit reads as zero Dr.).
QString balanceText(const money::Format& format, double value);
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
