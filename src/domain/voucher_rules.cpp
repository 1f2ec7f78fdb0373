// Voucher entry rules shared by the expense and journal screens.
#include "domain/voucher_rules.h"

#include "domain/money.h"
#include "domain/number_readers.h"

#include <cmath>

namespace vouchers {

namespace {

// Empty when the amount passes; otherwise `blank` or `invalid` (or the reader's own word on a
// number too large to keep).
QString amountError(const QString& text, int places, const QString& blank, const QString& invalid) {
    if (text.trimmed().isEmpty())
        return blank;
    const numread::Reading<double> reading = numread::readDecimal(text);
    if (!reading)
        return reading.message(invalid);
    if (!(*reading.value > 0.0))
        return invalid;
    // Half a paisa typed at two places would be booked as a whole one on each side.
    return money::fitsPlaces(text, places) ? QString() : money::tooManyPlacesText(places);
}

} // namespace

std::optional<double> positiveAmount(const QString& text, int places) {
    const numread::Reading<double> reading = numread::readDecimal(text);
    if (!reading || !(*reading.value > 0.0) || !money::fitsPlaces(text, places))
        return std::nullopt;
    return reading.value;
}

QString expenseAmountError(const QString& text, int places) {
    return amountError(text, places, QStringLiteral("Value amount required."),
                       QStringLiteral("Enter a clean positive numeric balance value."));
}

QString journalAmountError(const QString& text, int places) {
    return amountError(text, places, QStringLiteral("Required"), QStringLiteral("Invalid"));
}

QString journalNarration(const QString& typed) {
    const QString text = typed.trimmed();
    return text.isEmpty() ? QStringLiteral("General internal ledger adjustment entry.") : text;
}

QString accountQuery(const QString& text) {
    return text.toLower().trimmed();
}

bool accountMatches(const QVariant& name, const QVariant& accountType, const QVariant& parentHeader,
                    const QString& query) {
    if (query.isEmpty())
        return true;
    for (const QVariant* field : {&name, &accountType, &parentHeader}) {
        // A null reads as empty text, which holds no query.
        if (!field->isNull() && field->toString().toLower().contains(query))
            return true;
    }
    return false;
}

QString money(const money::Format& format, const QVariant& amount) {
    bool ok = false;
    const double value = amount.isNull() ? 0.0 : amount.toDouble(&ok);
    return money::text(ok && std::isfinite(value) ? value : 0.0, format);
}

QString datePart(const QVariant& stamp) {
    if (stamp.isNull())
        return QString();
    const QString text = stamp.toString();
    const qsizetype t = text.indexOf(QLatin1Char('T'));
    return t < 0 ? text : text.left(t);
}

} // namespace vouchers
