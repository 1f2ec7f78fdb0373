// The quotation desk's rules without any screen or SQL: the cart line and its amounts, the
// totals, the number's form, the catalogue search, the line dialog's reading of what was typed,
// and the desk's dates and their texts.
#pragma once

#include "domain/company_settings.h"
#include "domain/money.h"

#include "domain/tax_accounting_engine.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// One line of the quotation cart; at most one per product.
struct QuotationCartLine {
    qint64 productId = 0;
    QString name;
    // Whole units as typed (an integer), or the value as a saved quotation holds it (a real where
    // the column holds reals): kept as it came, so that its text shows what was loaded.
    QVariant quantity = qint64(1);
    double rate = 0.0;
    double taxRate = 0.0;
    QString unit;

    double quantityValue() const { return quantity.toDouble(); }
    double amount() const { return quantityValue() * rate; }
    // Unrounded, as stored with the line.
    double taxAmount() const { return amount() * taxRate / 100.0; }
};

namespace quotations {

inline const QString kDefaultUnit = QStringLiteral("PCS");
inline const QString kUnnamedItem = QStringLiteral("Unnamed Item");
inline const QString kFallbackPrefix = QStringLiteral("QT");
// The period every quotation number carries, whatever the day.
inline const QString kPeriod = QStringLiteral("26-27");
inline constexpr int kFallbackPadding = 4;
inline constexpr double kDefaultTaxPercent = 18.0;
// A fixed span of 30 x 24 hours, not 30 calendar days.
inline constexpr qint64 kValidityMs = 30LL * 24 * 60 * 60 * 1000;

struct QuoteTotals {
    double subtotal = 0.0;
    double tax = 0.0;
    double grand = 0.0;
    TaxBreakdownResult heads;
};
// The quotation's figures as it stores them: within the state whoever the customer is (a quotation
// never splits to IGST), through the one split in whole minor units at `places`.
QuoteTotals totalsOf(const QList<QuotationCartLine>& lines, const QString& regime = company::defaultRegime(),
                     int places = 2);

// prefix "/26-27/" counter, the counter left-padded with "0" to `padding` (never cut).
QString quotationNumber(const QString& prefix, qint64 counter, int padding);
// The job name of a printed quotation: "Quotation_", the number with "/" made "_", ".pdf".
QString printJobName(const QString& number);

// A quantity as the cart shows it: an integer as itself, a real in the real-number form.
QString quantityText(const QVariant& quantity);
// A quantity as the document and the success dialog print it: a whole value without decimals,
// typed or loaded back (2, never 2.0), so that a reprint reads as the first print; any other in
// the real-number form.
QString printedQuantityText(const QVariant& quantity);
// An amount in the company's form.
QString moneyText(double amount, const money::Format& format);
// A rate in its plain number form (250.0) at `places`, the company's decimal places: what the
// line dialog's rate field starts at and the saved quotation's lines read.
QString rateText(double rate, int places);

// Whether a product row passes the catalogue search; `lowered` is the search text lower-cased
// (not trimmed); the empty text passes every product.
bool productMatches(const QVariantMap& product, const QString& lowered);
// Whether an account row passes the customer picker's search; `query` is trimmed and lower-cased
// here.
bool customerMatches(const QVariantMap& account, const QString& query);
bool isCustomerAccount(const QVariantMap& account);

// What the line dialog starts from for one catalogue product.
struct LineDefaults {
    qint64 productId = 0;
    QString name;
    double rate = 0.0;
    double taxPercent = kDefaultTaxPercent;
    QString unit;
};
LineDefaults lineDefaultsOf(const QVariantMap& product);

// The quantity and rate the line dialog reads (0 for what does not read, "nan" and "inf"
// included); nothing when either is not above 0.
struct LineEntry {
    qint64 quantity = 0;
    double rate = 0.0;
};
qint64 readQuantity(const QString& text);
double readRate(const QString& text);
std::optional<LineEntry> readLineEntry(const QString& quantityText, const QString& rateText);

// The validity that follows a quote moment.
inline QDateTime validityFor(const QDateTime& quoteMoment) {
    return quoteMoment.addMSecs(kValidityMs);
}
// A stored plain date (or date-time) as 00:00 local of its day; `fallback` when it does not read.
QDateTime readStoredDate(const QVariant& stored, const QDateTime& fallback);
// "dd-MMM-yyyy" with English month names, whatever the system's language.
QString displayDate(const QDate& day);
// "yyyy-MM-dd", as stored.
QString storedDate(const QDate& day);

} // namespace quotations

// A quotation as it was saved, taken from the desk before its reset: what the success dialog
// shows and the document prints.
struct SavedQuotation {
    QList<QuotationCartLine> lines;
    QVariant partyCode;
    QString partyLabel;
    QString notes; // trimmed
    QString number;
    double grandTotal = 0.0;
    double subtotal = 0.0;
    double taxTotal = 0.0;
    QDateTime quoteDate;
    QDateTime validUntil;
};
