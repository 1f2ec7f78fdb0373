// The quotation desk's rules: amounts, numbers, searches, the line dialog's reading and dates.
#include "domain/quotation_rules.h"

#include "domain/book_figures.h"
#include "domain/stored_values.h"

#include "domain/money.h"
#include "domain/number_readers.h"
#include "domain/number_text.h"

#include <QLocale>

#include <cmath>

namespace quotations {

namespace {

// A NULL field reads as empty text, so it matches only an empty search, which the callers below
// let through before calling this.
QString loweredText(const QVariant& value) {
    return value.isNull() ? QString() : value.toString().toLower();
}

// A stored value's text read as a real; nothing for NULL or what does not read.
std::optional<double> realOf(const QVariant& value) {
    if (value.isNull() || !value.isValid())
        return std::nullopt;
    // A stored real is first written out through numtext::real, so a real and a text column pass
    // the same strict reader and give the same result.
    if (value.typeId() == QMetaType::Double)
        return numread::readDecimal(numtext::real(value.toDouble())).value;
    return numread::readDecimal(value.toString()).value;
}

using stored::textOr;

} // namespace

// Sums the unrounded line amounts and taxes first; BookFigures then books them with inter-state
// set to false. For example, 2 at 100.0 with 18 % and 1 at 50.0 with 5 % give a value of 250.0 and
// a tax of 38.5.
QuoteTotals totalsOf(const QList<QuotationCartLine>& lines, const QString& regime, int places) {
    double value = 0.0;
    double tax = 0.0;
    for (const QuotationCartLine& line : lines) {
        value += line.amount();
        tax += line.taxAmount();
    }
    const BookFigures f = BookFigures::of({regime, false, places}, value, tax);
    return {f.real(f.taxable), f.real(f.tax), f.real(f.total), f.headsAsBreakdown()};
}

// For example, prefix "QT", counter 7 and padding 4 give "QT/26-27/0007". A counter of 12345 at
// padding 4 gives "QT/26-27/12345", because rightJustified pads but does not cut.
QString quotationNumber(const QString& prefix, qint64 counter, int padding) {
    return prefix + QLatin1Char('/') + kPeriod + QLatin1Char('/') +
           QString::number(counter).rightJustified(padding, QLatin1Char('0'));
}

QString printJobName(const QString& number) {
    // replace changes the string it is called on, so it works on a copy of `number`:
    // "QT/26-27/0007" becomes "Quotation_QT_26-27_0007.pdf".
    return QStringLiteral("Quotation_") + QString(number).replace(QLatin1Char('/'), QLatin1Char('_')) +
           QStringLiteral(".pdf");
}

QString quantityText(const QVariant& quantity) {
    if (quantity.typeId() == QMetaType::Double)
        return numtext::real(quantity.toDouble());
    // Any type other than Double is read as an integer through toLongLong.
    return QString::number(quantity.toLongLong());
}

QString printedQuantityText(const QVariant& quantity) {
    const double value = quantity.toDouble();
    // A loaded 2.0 prints as "2", while 2.5 falls through to quantityText. The 1e15 bound keeps
    // the cast to qint64 in range and exact.
    if (quantity.typeId() == QMetaType::Double && std::isfinite(value) && value == std::trunc(value) &&
        std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return quantityText(quantity);
}

QString moneyText(double amount, const money::Format& format) {
    return money::text(amount, format);
}

QString rateText(double rate, int places) {
    return money::real(rate, places);
}

bool productMatches(const QVariantMap& product, const QString& lowered) {
    // `lowered` is not trimmed here, so a trailing blank in the search text narrows the match.
    if (lowered.isEmpty())
        return true;
    return loweredText(product.value(QStringLiteral("name"))).contains(lowered) ||
           loweredText(product.value(QStringLiteral("barcode"))).contains(lowered) ||
           loweredText(product.value(QStringLiteral("item_code"))).contains(lowered);
}

bool customerMatches(const QVariantMap& account, const QString& query) {
    const QString q = query.trimmed().toLower();
    if (q.isEmpty())
        return true;
    // A match on either the name or the code is enough.
    return loweredText(account.value(QStringLiteral("name"))).contains(q) ||
           loweredText(account.value(QStringLiteral("code"))).contains(q);
}

bool isCustomerAccount(const QVariantMap& account) {
    return account.value(QStringLiteral("account_type")).toString() == QStringLiteral("CUSTOMER");
}

LineDefaults lineDefaultsOf(const QVariantMap& product) {
    LineDefaults d;
    d.productId = product.value(QStringLiteral("id")).toLongLong();
    d.name = textOr(product.value(QStringLiteral("name")), kUnnamedItem);
    // realOf treats unreadable text like a missing value: no price gives 0, and no tax rate gives
    // kDefaultTaxPercent.
    d.rate = realOf(product.value(QStringLiteral("selling_price"))).value_or(0.0);
    d.taxPercent = realOf(product.value(QStringLiteral("tax_percent"))).value_or(kDefaultTaxPercent);
    d.unit = textOr(product.value(QStringLiteral("unit")), kDefaultUnit);
    return d;
}

qint64 readQuantity(const QString& text) {
    // Unreadable text gives 0, which readLineEntry then refuses.
    return numread::readWholeNumber(text.trimmed()).value.value_or(0);
}

double readRate(const QString& text) {
    // The strict reader refuses "nan" and "inf": such a rate counts as 0, as any unreadable text.
    return numread::readDecimal(text.trimmed()).value.value_or(0.0);
}

std::optional<LineEntry> readLineEntry(const QString& quantityText, const QString& rateText) {
    const LineEntry entry{readQuantity(quantityText), readRate(rateText)};
    // Written as !(rate > 0) so that a NaN is refused along with zero and negatives. For example,
    // "3" with "0" gives nothing.
    if (entry.quantity <= 0 || !(entry.rate > 0.0))
        return std::nullopt;
    return entry;
}

QDateTime readStoredDate(const QVariant& stored, const QDateTime& fallback) {
    if (stored.isNull())
        return fallback;
    const QString text = stored.toString().trimmed();
    // A plain date text is tried first. A date-time text falls to the second parse and keeps only
    // its day, so the time of day is dropped.
    QDate day = QDate::fromString(text, Qt::ISODate);
    if (!day.isValid())
        day = QDateTime::fromString(text, Qt::ISODateWithMs).date();
    return day.isValid() ? day.startOfDay() : fallback;
}

QString displayDate(const QDate& day) {
    // The fixed locale keeps the month abbreviation English on any system.
    return QLocale(QLocale::English, QLocale::UnitedKingdom).toString(day, QStringLiteral("dd-MMM-yyyy"));
}

QString storedDate(const QDate& day) {
    return day.toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace quotations
