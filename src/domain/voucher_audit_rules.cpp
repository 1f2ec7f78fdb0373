// The voucher audit's texts and sums.
#include "domain/voucher_audit_rules.h"

#include "domain/money.h"
#include "domain/number_text.h"

namespace audit {

namespace {

// An invalid QVariant (no value at all) and a null one (such as a NULL column) both count as
// missing, so each reader below gives the same fallback for either.
bool missing(const QVariant& v) {
    return !v.isValid() || v.isNull();
}

} // namespace

QString voucherNumberShown(const QVariant& number) {
    return missing(number) ? QStringLiteral("N/A") : number.toString();
}

QString voucherTypeShown(const QVariant& type) {
    return missing(type) ? QStringLiteral("JOURNAL") : type.toString();
}

QString voucherDayShown(const QVariant& date) {
    // Keeps the first ten characters, the date part of an ISO-8601 stamp; a shorter text comes
    // back whole.
    return missing(date) ? QString() : date.toString().left(10);
}

QString narrationShown(const QVariant& narration) {
    // A narration of only spaces counts as blank, but a real one is returned untrimmed.
    if (missing(narration) || narration.toString().trimmed().isEmpty())
        return QStringLiteral("No structural narration provided for this ledger entry.");
    return narration.toString();
}

QString searchKey(const QVariant& text) {
    return missing(text) ? QString() : text.toString().toLower();
}

bool matchesSearch(const QString& numberKey, const QString& queryKey) {
    return queryKey.isEmpty() || numberKey.contains(queryKey);
}

bool isDebit(const QVariant& sign) {
    // A missing sign counts as debit; a text that is not a number reads as 0 and so as credit.
    return missing(sign) || sign.toLongLong() > 0;
}

QString accountShown(const QVariant& name, const QVariant& code) {
    // Only the name decides: with a null code as well, the text is "Code: " with nothing after it.
    return missing(name) ? QStringLiteral("Code: ") + code.toString() : name.toString();
}

QString quantityShown(const QVariant& quantity) {
    const double q = missing(quantity) ? 0.0 : quantity.toDouble();
    // Zero, a negative and a missing quantity all show "-".
    return q > 0 ? numtext::fixed(q, 1) : QStringLiteral("-");
}

QString amountShown(double amount, const money::Format& format) {
    return money::text(amount, format);
}

double amountOf(const QVariant& amount) {
    return missing(amount) ? 0.0 : amount.toDouble();
}

// The sign picks the total and the amount, 0 when missing, is added to it: amount 250 with sign -1
// adds 250 to credit.
void Totals::add(const QVariant& amount, const QVariant& sign) {
    (isDebit(sign) ? debit : credit) += amountOf(amount);
}

} // namespace audit
