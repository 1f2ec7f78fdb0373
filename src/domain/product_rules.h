// The product master's rules: how the entry form's texts become a product, the default tax, the
// clash messages, the search and the suffix of opening-stock numbers. No SQL, no Widgets.
#pragma once

#include "domain/company_settings.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace products {

// The units the form offers, in order; "PCS" is the default.
const QStringList& units();
// 18 under "INDIAN_GST", 5 under "UAE_VAT", 0 under any other regime or with tax off.
double defaultTaxPercent(bool taxEnabled, const QString& regime);
// The tax a product made by hand takes when its field is left empty: 18 under Indian GST, the
// company's own rate under another regime, 0 with tax off.
double defaultTaxPercent(const company::Settings& company);
// The count of milliseconds since the epoch less its first seven characters.
QString postingSuffix(qint64 msecsSinceEpoch);

// One reading of the clock for one posting, so that its numbers and its date agree: the suffix of
// its voucher numbers and its local date-time as ISO-8601 text with milliseconds.
struct PostingStamp {
    QString suffix;
    QString when;
};
PostingStamp postingStamp(const QDateTime& now);

// The refusal of an opening stock below zero: it would be a stock with no movement behind it.
inline const QString kNegativeStockText = QStringLiteral("Opening stock cannot be negative.");
// The refusal of a tax rate above 100: no tax takes more than the whole price.
inline const QString kTaxAboveHundredText = QStringLiteral("Tax(%) cannot be above 100.");
inline constexpr double kHighestTaxPercent = 100.0;

// What the operator typed, as typed.
struct EntryText {
    QString name;
    QString itemCode;
    QString barcode;
    QString alternateCode;
    QString sellingPrice;
    QString costRate;
    QString stock;
    QString taxPercent;
    QString unit;
};

// The longest texts the books keep of a product, in characters: a longer name or code comes only
// from a slip in a sheet or a paste, and every list that shows it would have to measure it.
inline constexpr int kLongestName = 200;
inline constexpr int kLongestCode = 64; // item code, barcode and alternate code alike

enum class TextField { Name, ItemCode, Barcode, AlternateCode };
// What the books will not keep of one of a product's texts, in the form it is stored (the name
// upper-cased, every text trimmed): longer than its bound ("The name is longer than 200
// characters.") or holding a control character ("The item code holds a control character.") or an
// invisible format or direction mark, Unicode's category Cf (U+200B, U+202E, U+FEFF: "The item code
// holds an invisible format character.", for a code typed with one is never found by the code
// without it, and a name with one shows other than it reads); empty when it may be stored.
QString textRefusal(TextField field, const QString& stored);
// True when the text holds a control character (NUL, tab, escape, DEL and the like).
bool holdsControlCharacter(const QString& text);
// True when the text holds a character of Unicode's category Cf (format and direction marks).
bool holdsFormatCharacter(const QString& text);

// A product as it is stored.
struct ProductEntry {
    QString name;
    QString itemCode;
    QString barcode;
    std::optional<QString> alternateCode;
    double sellingPrice = 0.0;
    double costRate = 0.0;
    qint64 stock = 0;
    double taxPercent = 0.0;
    QString unit = QStringLiteral("PCS");
};

// "Selling Price does not read as a number." ("... as a whole number." for a count): a field
// typed with something other than a number ("12,5", "nan", "abc").
QString unreadableText(const QString& label, bool whole);

// Applies the capture rules: names upper-cased, codes trimmed, an empty barcode takes the item
// code, a blank number takes its fallback. Refuses (Refusal) a number that does not read (words,
// "nan", "inf", grouping commas) with unreadableText, and what refusalOf refuses, with its text.
ProductEntry captureEntry(const EntryText& text, double defaultTax);

// What the books will not keep of a product, in the operator's words; nothing when it may be
// written. A text textRefusal refuses; a price, cost or tax below zero or not finite ("INVALID VALUE: Selling
// Price must be a finite number of zero or more."); a price, cost, tax, stock or opening value (cost x stock)
// of 10^13 or more ("Amount is too large."); a tax above 100 (kTaxAboveHundredText); a stock below zero
// ("Opening stock cannot be negative.").
std::optional<QString> refusalOf(const ProductEntry& entry);

// The entry form's checks of its numbers, shown under each field before anything is saved: an
// amount too large to keep, a price or cost with more decimals than the company keeps (`places`),
// a tax above 100, a negative opening stock, and an opening value too large (under the stock). Cost and stock
// are checked only for a new product (`creating`); a text that is not blank and does not read shows "Enter a
// number." ("Enter a whole number." under the stock); a blank one takes its fallback.
struct EntryChecks {
    QString sellingPrice;
    QString costRate;
    QString stock;
    QString taxPercent;
    bool passes() const {
        return sellingPrice.isEmpty() && costRate.isEmpty() && stock.isEmpty() && taxPercent.isEmpty();
    }
};
EntryChecks checkEntryNumbers(const EntryText& text, int places, bool creating);
// The entry form's check of one text field as typed, read as captureEntry stores it: textRefusal's.
QString checkEntryText(TextField field, const QString& typed);

// The clash messages of a new product and of an update, naming the first clashing row.
QString creationClashMessage(const QVariantMap& clash, const QString& itemCode, const QString& barcode);
QString updateClashMessage(const QVariantMap& clash, const QString& itemCode, const QString& barcode);

// The form's texts for a stored product, as edit mode fills them: NULL texts empty, prices in
// real-number form rounded to the company's minor unit ("120.0"; "0.0" for NULL), the stock in
// real-number form ("0" for NULL), the tax as stored or the default, and the unit one of the eight.
// `fixedPlaces`: the prices at the places ("1.250") rather than in their real-number form ("1.25").
EntryText entryTextOf(const QVariantMap& row, double defaultTax, int places, bool fixedPlaces = false);
// A tax the form writes itself (the default): one decimal, "18.0".
QString taxFieldText(double percent);
// What linking to this product writes into an alternate code field: its item code, else its
// barcode, else empty text.
QString linkCodeOf(const QVariantMap& row);

// True when the row's name, item_code or barcode contains the query (trimmed, any case).
bool matchesSearch(const QVariantMap& row, const QString& query);
// The unit a stored value selects: one of the eight (upper-cased and trimmed), else "PCS".
QString unitOf(const QVariant& stored);

} // namespace products
