// The product master's rules.
#include "domain/product_rules.h"

#include "base/errors.h"
#include "domain/company_settings.h"
#include "domain/money.h"
#include "domain/number_readers.h"
#include "domain/number_text.h"

#include <algorithm>
#include <cmath>

namespace products {

namespace {

// The refusal refusalOf gives for a price, cost or tax that is negative or not finite, naming the
// field by its form label.
QString invalidText(const char* label) {
    return QStringLiteral("INVALID VALUE: %1 must be a finite number of zero or more.")
        .arg(QLatin1String(label));
}

// Written as a negated less-than so that NaN fails the comparison and counts as too large, as does
// either infinity.
bool tooLarge(double value) {
    return !(std::fabs(value) < numread::kLargestMagnitude);
}

// A price, cost or tax as typed: its fallback only when left blank; a text that does not read, or
// a number too large, is refused rather than taken for the fallback.
double readAmountField(const QString& text, double fallback, const char* label) {
    // The too-large case is tested before the unreadable one, so an over-long figure gets
    // numread's too-large text rather than "does not read". A blank text gives no value and is not
    // refused, so it falls through to the fallback: with tax text "" and a default of 18, the
    // result is 18.
    const numread::Reading<double> reading = numread::readDecimal(text);
    if (reading.refusal == numread::Refusal::TooLarge)
        throw Refusal(numread::kTooLargeText);
    if (!reading && !numread::isBlank(text))
        throw Refusal(unreadableText(QLatin1String(label), false));
    return reading.value.value_or(fallback);
}

// The stock counterpart of readAmountField. It reads a whole number, blank gives 0, and an
// unreadable text is refused with the "whole number" wording under the label "Stock".
qint64 readStockField(const QString& text) {
    const numread::Reading<qint64> reading = numread::readWholeNumber(text);
    if (reading.refusal == numread::Refusal::TooLarge)
        throw Refusal(numread::kTooLargeText);
    if (!reading && !numread::isBlank(text))
        throw Refusal(unreadableText(QStringLiteral("Stock"), true));
    return reading.value.value_or(0);
}

// The check of one amount field: no number, too large, or (for money) more decimals than the
// company keeps.
QString amountFieldCheck(const QString& text, int places, bool isMoney) {
    // Field errors come first. The places test runs only for money, and only once the text reads
    // as a decimal, so a text that does not read never reaches money::fitsPlaces.
    if (const QString error = numread::decimalFieldError(text); !error.isEmpty())
        return error;
    if (isMoney && numread::readDecimal(text) && !money::fitsPlaces(text, places))
        return money::tooManyPlacesText(places);
    return QString();
}

// A stored price as the form shows it: at the company's minor unit, so that no binary residue
// reaches the field (and from there the next update). A value past what the books keep is shown
// as stored.
QString storedAmountText(double value, int places) {
    // Rounding is skipped for NaN, infinity and values past the bound, which are shown by
    // numtext::real as they are.
    if (!std::isfinite(value) || tooLarge(value))
        return numtext::real(value);
    return numtext::real(money::round(value, places));
}

QString quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Counts no further than `limit` + 1 characters, so that a text of megabytes costs no more than a
// short one; a pair of surrogates is one character.
bool longerThan(const QString& text, int limit) {
    // Each character takes at least one UTF-16 unit, so a size within the limit proves the text
    // short without counting. Otherwise the loop counts units, skipping a low surrogate that
    // follows a high one, and stops as soon as the count passes the limit. With limit 2 and two
    // astral characters (4 units) it counts 1 and 2 and returns false.
    if (text.size() <= limit)
        return false;
    qsizetype characters = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate())
            continue;
        if (++characters > limit)
            return true;
    }
    return false;
}

struct TextBound {
    const char* label;
    int limit;
};

// AlternateCode breaks to the return after the switch, so that return is also what any value
// outside the four enumerators gets.
TextBound boundOf(TextField field) {
    switch (field) {
    case TextField::Name:
        return {"name", kLongestName};
    case TextField::ItemCode:
        return {"item code", kLongestCode};
    case TextField::Barcode:
        return {"barcode", kLongestCode};
    case TextField::AlternateCode:
        break;
    }
    return {"alternate code", kLongestCode};
}

} // namespace

bool holdsControlCharacter(const QString& text) {
    // Tested per UTF-16 unit: every control character (category Cc) lies in the first plane, so no
    // surrogate pair needs joining here.
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

bool holdsFormatCharacter(const QString& text) {
    // By code point: the tag characters (U+E0001 and on) lie beyond the first plane.
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        // A high surrogate with no low one after it is classified on its own (category Cs, not Cf)
        // and does not trigger the refusal.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            // Skips the low half, already joined into c.
            ++i;
        }
        if (QChar::category(c) == QChar::Other_Format)
            return true;
    }
    return false;
}

// Length, then control characters, then format characters: only the first failure is reported. A
// name both too long and holding a tab gets only the length message.
QString textRefusal(TextField field, const QString& stored) {
    const TextBound bound = boundOf(field);
    if (longerThan(stored, bound.limit))
        return QStringLiteral("The %1 is longer than %2 characters.")
            .arg(QLatin1String(bound.label), QString::number(bound.limit));
    if (holdsControlCharacter(stored))
        return QStringLiteral("The %1 holds a control character.").arg(QLatin1String(bound.label));
    if (holdsFormatCharacter(stored))
        return QStringLiteral("The %1 holds an invisible format character.").arg(QLatin1String(bound.label));
    return QString();
}

QString checkEntryText(TextField field, const QString& typed) {
    const QString stored = typed.trimmed();
    // The name is upper-cased before checking because captureEntry stores it that way, so the
    // length measured is that of the stored text.
    return textRefusal(field, field == TextField::Name ? stored.toUpper() : stored);
}

QString unreadableText(const QString& label, bool whole) {
    return whole ? QStringLiteral("%1 does not read as a whole number.").arg(label)
                 : QStringLiteral("%1 does not read as a number.").arg(label);
}

const QStringList& units() {
    // Built once, on the first call; the order here is the order the form offers.
    static const QStringList list = {"PCS", "NOS", "BOX", "KGS", "LTR", "MTR", "SET", "PKT"};
    return list;
}

double defaultTaxPercent(bool taxEnabled, const QString& regime) {
    if (!taxEnabled)
        return 0.0;
    if (company::isIndianGst(regime))
        return 18.0;
    if (company::isUaeVat(regime))
        return 5.0;
    return 0.0;
}

double defaultTaxPercent(const company::Settings& company) {
    if (!company.taxEnabled)
        return 0.0;
    // Only Indian GST uses the fixed regime default (18). Every other regime with tax on takes
    // company.taxRate, so under UAE VAT the company's own rate wins over the 5 of the other
    // overload.
    return company.isIndianGst() ? defaultTaxPercent(true, company.regime) : company.taxRate;
}

QString postingSuffix(qint64 msecsSinceEpoch) {
    // Works on the decimal text, so leading zeros of the remainder survive. 1234567890123 gives
    // "890123".
    return QString::number(msecsSinceEpoch).mid(7);
}

PostingStamp postingStamp(const QDateTime& now) {
    // Both fields come from the same now value, so the suffix and the date-time text describe one
    // instant.
    return {postingSuffix(now.toMSecsSinceEpoch()), now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"))};
}

ProductEntry captureEntry(const EntryText& text, double defaultTax) {
    ProductEntry entry;
    entry.name = text.name.trimmed().toUpper();
    entry.itemCode = text.itemCode.trimmed();
    const QString barcode = text.barcode.trimmed();
    // The barcode is tested after trimming, so a barcode of only spaces also takes the item code.
    entry.barcode = barcode.isEmpty() ? entry.itemCode : barcode;
    const QString alternate = text.alternateCode.trimmed();
    entry.alternateCode = alternate.isEmpty() ? std::nullopt : std::optional<QString>(alternate);
    // Fields are read in this order (price, cost, stock, tax), and the first that fails throws, so
    // a later bad field is not reported in the same pass. Price and cost fall back to 0; tax falls
    // back to defaultTax.
    entry.sellingPrice = readAmountField(text.sellingPrice, 0.0, "Selling Price");
    entry.costRate = readAmountField(text.costRate, 0.0, "Cost Rate");
    entry.stock = readStockField(text.stock);
    entry.taxPercent = readAmountField(text.taxPercent, defaultTax, "Tax(%)");
    // The unit is taken as given, unlike unitOf, which would map it onto the eight.
    entry.unit = text.unit;
    if (const std::optional<QString> why = refusalOf(entry))
        throw Refusal(*why);
    return entry;
}

std::optional<QString> refusalOf(const ProductEntry& entry) {
    // An absent alternate code is checked as empty text, which textRefusal passes.
    const std::pair<TextField, QString> texts[] = {
        {TextField::Name, entry.name},
        {TextField::ItemCode, entry.itemCode},
        {TextField::Barcode, entry.barcode},
        {TextField::AlternateCode, entry.alternateCode.value_or(QString())}};
    for (const auto& [field, text] : texts)
        if (QString why = textRefusal(field, text); !why.isEmpty())
            return why;
    const struct {
        double value;
        const char* label;
    } amounts[] = {
        {entry.sellingPrice, "Selling Price"}, {entry.costRate, "Cost Rate"}, {entry.taxPercent, "Tax(%)"}};
    // Every amount is checked for sign and finiteness before any is checked for size. A negative
    // price therefore reports the invalid text even if the tax is also huge.
    for (const auto& amount : amounts)
        if (!std::isfinite(amount.value) || amount.value < 0)
            return invalidText(amount.label);
    for (const auto& amount : amounts)
        if (tooLarge(amount.value))
            return numread::kTooLargeText;
    if (entry.taxPercent > kHighestTaxPercent)
        return kTaxAboveHundredText;
    if (entry.stock < 0)
        return kNegativeStockText;
    // The value is what the opening posting books: it must be an amount the books can keep too.
    if (tooLarge(double(entry.stock)) || tooLarge(entry.costRate * double(entry.stock)))
        return numread::kTooLargeText;
    return std::nullopt;
}

EntryChecks checkEntryNumbers(const EntryText& text, int places, bool creating) {
    EntryChecks checks;
    checks.sellingPrice = amountFieldCheck(text.sellingPrice, places, true);
    // The tax is checked without the places rule (isMoney false), so a tax such as 8.25 passes
    // under a company keeping fewer places.
    checks.taxPercent = amountFieldCheck(text.taxPercent, places, false);
    // The above-100 message only replaces an empty check, so a tax that does not read keeps its
    // own message.
    if (const numread::Reading<double> tax = numread::readDecimal(text.taxPercent);
        checks.taxPercent.isEmpty() && tax && *tax.value > kHighestTaxPercent)
        checks.taxPercent = kTaxAboveHundredText;
    // For an update, only price and tax are checked. Cost and stock stay empty, so passes()
    // ignores them.
    if (!creating)
        return checks;
    checks.costRate = amountFieldCheck(text.costRate, places, true);
    const numread::Reading<qint64> stock = numread::readWholeNumber(text.stock);
    // Stock errors are tried in this order: unreadable or too large, then negative, then the
    // opening value. The value is checked only when the cost passed its own check, and a blank
    // cost counts as 0, which never makes the product too large.
    if (const QString error = numread::wholeFieldError(text.stock); !error.isEmpty()) {
        checks.stock = error;
    } else if (stock && *stock.value < 0) {
        checks.stock = kNegativeStockText;
    } else if (stock && checks.costRate.isEmpty()) {
        const double cost = numread::readDecimal(text.costRate).value.value_or(0.0);
        if (tooLarge(cost * double(*stock.value)))
            checks.stock = numread::kTooLargeText;
    }
    return checks;
}

QString creationClashMessage(const QVariantMap& clash, const QString& itemCode, const QString& barcode) {
    // The null test keeps an empty itemCode from matching a NULL column, whose toString is also
    // empty. Any clash not matched by code is reported as a barcode clash.
    const bool byCode = clash.value(QStringLiteral("item_code")).toString() == itemCode &&
                        !clash.value(QStringLiteral("item_code")).isNull();
    return QStringLiteral("DUPLICATE DETECTED: %1 is already linked to %2. Process Aborted.")
        .arg(byCode ? QStringLiteral("Item Code / SKU ") + quoted(itemCode)
                    : QStringLiteral("Barcode ") + quoted(barcode),
             quoted(clash.value(QStringLiteral("name")).toString()));
}

QString updateClashMessage(const QVariantMap& clash, const QString& itemCode, const QString& barcode) {
    // The same code-or-barcode choice as creationClashMessage, with the update wording.
    const bool byCode = clash.value(QStringLiteral("item_code")).toString() == itemCode &&
                        !clash.value(QStringLiteral("item_code")).isNull();
    return QStringLiteral("CONFLICT DETECTED: %1 is already used by %2.")
        .arg(byCode ? QStringLiteral("SKU ") + quoted(itemCode)
                    : QStringLiteral("Barcode ") + quoted(barcode),
             quoted(clash.value(QStringLiteral("name")).toString()));
}

EntryText entryTextOf(const QVariantMap& row, double defaultTax, int places, bool fixedPlaces) {
    const auto text = [&row](const char* key) { return row.value(QLatin1String(key)).toString(); };
    const auto amount = [&row, places, fixedPlaces](const char* key) {
        const QVariant value = row.value(QLatin1String(key));
        // A NULL price is read as 0.0. With fixedPlaces that 0.0 is finite and goes through
        // money::figure, so "0.0" for NULL applies only without fixedPlaces.
        const double stored = value.isNull() ? 0.0 : value.toDouble();
        if (fixedPlaces && std::isfinite(stored) && !tooLarge(stored))
            return money::figure(stored, places);
        return value.isNull() ? QStringLiteral("0.0") : storedAmountText(stored, places);
    };
    const QVariant stock = row.value(QStringLiteral("stock_quantity"));
    const QVariant tax = row.value(QStringLiteral("tax_percent"));
    return {.name = text("name"),
            .itemCode = text("item_code"),
            .barcode = text("barcode"),
            .alternateCode = text("alternate_code"),
            .sellingPrice = amount("selling_price"),
            .costRate = amount("purchase_price"),
            .stock = stock.isNull() ? QStringLiteral("0") : numtext::real(stock.toDouble()),
            .taxPercent = tax.isNull() ? taxFieldText(defaultTax) : numtext::real(tax.toDouble()),
            .unit = unitOf(row.value(QStringLiteral("unit")))};
}

// In its real-number form, so that a rate of two decimals (8.25) reaches the field whole.
QString taxFieldText(double percent) {
    return numtext::real(percent);
}

QString linkCodeOf(const QVariantMap& row) {
    const QVariant code = row.value(QStringLiteral("item_code"));
    // A non-NULL item code wins even when it is empty text, so the barcode is used only when
    // item_code is NULL or absent.
    if (!code.isNull())
        return code.toString();
    return row.value(QStringLiteral("barcode")).toString();
}

bool matchesSearch(const QVariantMap& row, const QString& query) {
    // Both sides are lower-cased, and a blank query matches every row. A missing key reads as
    // empty text and matches only through a blank query.
    const QString q = query.trimmed().toLower();
    if (q.isEmpty())
        return true;
    for (const char* key : {"name", "item_code", "barcode"}) {
        if (row.value(QLatin1String(key)).toString().toLower().contains(q))
            return true;
    }
    return false;
}

QString unitOf(const QVariant& stored) {
    // The value is upper-cased and trimmed before the list lookup, so " kgs " selects "KGS". NULL
    // and any unknown text give "PCS".
    const QString unit = stored.isNull() ? QStringLiteral("PCS") : stored.toString().toUpper().trimmed();
    return units().contains(unit) ? unit : QStringLiteral("PCS");
}

} // namespace products
