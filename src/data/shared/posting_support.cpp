// The shared posting steps: reading what a screen hands in and checking a note's totals, each
// refusing rather than guessing.
#include "data/shared/posting_support.h"

#include "base/errors.h"
#include "data/books/money_places.h"
#include "domain/money.h"
#include "domain/number_text.h"
#include "platform/platform.h"

#include <cmath>

using sqlite::Database;

namespace posting {

QString nowText() {
    return platform::clock().now().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

namespace {

// An absent key (an invalid variant) and a stored NULL both count as missing.
bool isMissing(const QVariant& v) {
    return !v.isValid() || v.isNull();
}

// Only integer types pass: a double such as 3.0, a text "3" or a bool is refused by integerOf.
bool isIntegerType(int typeId) {
    switch (typeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// Adds double and float to the integer types. Bool and text stay out, so numberOf refuses them.
bool isNumberType(int typeId) {
    return isIntegerType(typeId) || typeId == QMetaType::Double || typeId == QMetaType::Float;
}

} // namespace

qint64 integerOf(const QVariantMap& line, const QString& key) {
    const QVariant v = line.value(key);
    if (isMissing(v) || !isIntegerType(v.typeId()))
        throw Refusal(QStringLiteral("A line's %1 is not an integer: \"%2\"").arg(key, v.toString()));
    return v.toLongLong();
}

double numberOf(const QVariantMap& line, const QString& key, std::optional<double> fallback) {
    const QVariant v = line.value(key);
    // The fallback is returned as given, without the finiteness check a present value gets.
    if (isMissing(v)) {
        if (fallback)
            return *fallback;
        throw Refusal(QStringLiteral("A line has no %1").arg(key));
    }
    // A NaN or an infinity is refused, as is any non-numeric type.
    if (!isNumberType(v.typeId()) || !std::isfinite(v.toDouble()))
        throw Refusal(QStringLiteral("A line's %1 is not a number: \"%2\"").arg(key, v.toString()));
    return v.toDouble();
}

QString textOf(const QVariantMap& line, const QString& key, const QString& fallback) {
    const QVariant v = line.value(key);
    // Any present value is turned into text, so a number 5 reads as "5".
    return isMissing(v) ? fallback : v.toString();
}

company::Settings companySettings(Database& db) {
    const sqlite::Row row =
        db.rawQueryFirst(QStringLiteral("SELECT * FROM company_profile ORDER BY id LIMIT 1"));
    return company::settingsOf(row.isEmpty() ? std::nullopt : std::optional<QVariantMap>(row));
}

QString partyState(Database& db, std::optional<qint64> partyCode, const QString& fallback) {
    if (!partyCode)
        return fallback;
    const sqlite::Row row = db.rawQueryFirst(
        QStringLiteral("SELECT state_region FROM chart_of_accounts WHERE code = ?"), {*partyCode});
    // The fallback travels as the company's own state into Settings::partyState, which is handed
    // the account's state_region. A missing account gives it an invalid value.
    company::Settings company;
    company.state = fallback;
    return company.partyState(row.value(QStringLiteral("state_region")));
}

double sumOf(const TaxBreakdownResult& split) {
    return split.cgst + split.sgst + split.igst + split.vat;
}

QString textOf(const TaxBreakdownResult& split) {
    return QStringLiteral("TaxBreakdownResult(cgst: %1, sgst: %2, igst: %3, vat: %4)")
        .arg(numtext::real(split.cgst), numtext::real(split.sgst), numtext::real(split.igst),
             numtext::real(split.vat));
}

NoteMoney requireReturnTotalsAgree(const QString& noteName, double lineValue, double bookedValue,
                                   double grandTotal, double taxTotal, const TaxBreakdownResult& split,
                                   int places) {
    using money::Money;
    using numtext::real;
    const auto minor = [places](double v) { return Money::of(v, places); };
    const auto shown = [places](double v) { return real(Money::of(v, places).toDouble(places)); };
    const TaxHeads heads = TaxHeads::of(split, places);
    // Three checks, in order, each in whole minor units. First, each head is rounded on its own
    // and the heads are summed; that sum must equal the rounded tax total. A non-finite part is
    // refused before the comparison.
    if (!std::isfinite(sumOf(split)) || heads.sum() != minor(taxTotal))
        throw Refusal(QStringLiteral("%1 tax split (%2) does not add up to its tax total (%3); nothing "
                                     "was posted.")
                          .arg(noteName, real(sumOf(split)), shown(taxTotal)));
    // Second, with two places, lines of 100.00 and tax of 9.00 must give a grand total of exactly
    // 109.00.
    if (!std::isfinite(lineValue) || !std::isfinite(grandTotal) ||
        minor(lineValue) + minor(taxTotal) != minor(grandTotal))
        throw Refusal(QStringLiteral("%1 total (%2) is not its lines (%3) plus tax (%4); nothing was "
                                     "posted.")
                          .arg(noteName, shown(grandTotal), shown(lineValue), shown(taxTotal)));
    const NoteMoney note{books::keptAmount(lineValue, places), books::keptAmount(grandTotal, places),
                         books::keptAmount(taxTotal, places), heads};
    Money bookedTax;
    // The tax is summed from the same lines the posting would book, so a head that taxLines leaves
    // out adds nothing here.
    for (const books::JournalLine& line : note.taxLines(+1))
        bookedTax += line.amount;
    // Third, the booked value line plus those tax lines must equal the grand total as the books
    // keep it.
    if (minor(bookedValue) + bookedTax != note.grandTotal)
        throw Refusal(
            QStringLiteral("%1 lines (%2) would not balance its total (%3); nothing was posted.")
                .arg(noteName, real((minor(bookedValue) + bookedTax).toDouble(places)), shown(grandTotal)));
    return note;
}

QList<books::JournalLine> NoteMoney::taxLines(int sign) const {
    return taxTotal > money::Money() ? books::taxLines(sign, heads) : QList<books::JournalLine>();
}

// Only the id is required; a missing or non-integer id refuses the line. taxAmount and costRate
// stay 0 for the posting to set.
ItemLine readReturnLine(const QVariantMap& row, const QString& rateKey) {
    ItemLine line;
    line.productId = integerOf(row, QStringLiteral("id"));
    line.name = textOf(row, QStringLiteral("name"), QStringLiteral("Returned Item"));
    line.qty = numberOf(row, QStringLiteral("qty"), 0.0);
    line.rate = numberOf(row, rateKey, 0.0);
    line.taxRate = numberOf(row, QStringLiteral("tax_percent"), 18.0);
    return line;
}

// `costRate` is taken from the argument; the line's own costRate field is not read.
books::StockLine stockLineOf(const ItemLine& line, int multiplier, double costRate) {
    return {.productId = line.productId,
            .name = line.name,
            .quantity = line.qty,
            .rate = line.rate,
            .multiplier = multiplier,
            .taxRate = line.taxRate,
            .taxAmount = line.taxAmount,
            .costRate = costRate};
}

} // namespace posting
