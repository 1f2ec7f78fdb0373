// The ledger statement's figures and texts.
#include "domain/ledger_statement.h"

#include "domain/money.h"

namespace ledger {

// Each posting is summed in whole minor units through TotalsSum. For example, opening 100, a debit
// of 50.25 and a credit of 20.10 close at 130.15.
Totals totalsOf(double opening, const QList<Posting>& postings, int places) {
    TotalsSum sum(places);
    for (const Posting& p : postings)
        sum.add(p.amount, p.accountSign);
    return sum.closedAt(opening);
}

QString amountText(const money::Format& format, double amount) {
    return money::text(amount, format);
}

QString balanceText(const money::Format& format, double value) {
    return money::drCr(value, format);
}

QString dayText(const QDate& day) {
    return day.toString(QStringLiteral("dd-MM-yyyy"));
}

QString postingDay(const QString& voucherDate) {
    // A text with no "T" comes back whole.
    return voucherDate.section(QLatin1Char('T'), 0, 0);
}

QString voucherText(const QVariant& voucherNumber) {
    // Both a null and an invalid variant read as "--".
    return voucherNumber.isNull() || !voucherNumber.isValid() ? QStringLiteral("--")
                                                              : voucherNumber.toString();
}

QString narrationText(const QVariant& narration) {
    return narration.isNull() || !narration.isValid() ? QStringLiteral("General Allocation Entry.")
                                                      : narration.toString();
}

QString bookMark(const QString& currencySymbol) {
    // Replaces on a copy, so the caller's symbol stays as it was.
    return QString(currencySymbol).replace(QStringLiteral("₹"), QStringLiteral("Rs."));
}

QString jobName(const QString& accountName) {
    // Only blanks are replaced. Any other character of the name passes into the job name
    // unchanged.
    return QStringLiteral("Ledger_Statement_") +
           QString(accountName).replace(QLatin1Char(' '), QLatin1Char('_'));
}

} // namespace ledger
