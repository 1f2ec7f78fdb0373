// The product master's rules.
#include "domain/product_rules.h"

#include "base/errors.h"
#include "domain/number_text.h"

#include <QRegularExpression>

#include <cmath>

namespace products {

namespace {

// A value the books cannot keep as typed is refused rather than stored changed.
[[noreturn]] void refuseField(const char* label) {
    throw Refusal(QStringLiteral("INVALID VALUE: %1 must be a finite number of zero or more.")
                      .arg(QLatin1String(label)));
}

double readField(const QString& text, double fallback, const char* label) {
    const RealReading reading = readReal(text);
    switch (reading.kind) {
    case RealReading::Number:
        return reading.value;
    case RealReading::Invalid:
        refuseField(label);
    case RealReading::NotANumber:
        break;
    }
    return fallback;
}

QString quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

const QStringList& units() {
    static const QStringList list = {"PCS", "NOS", "BOX", "KGS", "LTR", "MTR", "SET", "PKT"};
    return list;
}

double defaultTaxPercent(bool taxEnabled, const QString& regime) {
    if (!taxEnabled)
        return 0.0;
    if (regime == QLatin1String("INDIAN_GST"))
        return 18.0;
    if (regime == QLatin1String("UAE_VAT"))
        return 5.0;
    return 0.0;
}

QString postingSuffix(qint64 msecsSinceEpoch) {
    return QString::number(msecsSinceEpoch).mid(7);
}

PostingStamp postingStamp(const QDateTime& now) {
    return {postingSuffix(now.toMSecsSinceEpoch()), now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"))};
}

RealReading readReal(const QString& text) {
    static const QRegularExpression numeral(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    static const QRegularExpression special(QStringLiteral("^[+-]?(nan|inf|infinity)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QString t = text.trimmed();
    if (special.match(t).hasMatch())
        return {RealReading::Invalid, 0.0};
    if (!numeral.match(t).hasMatch())
        return {RealReading::NotANumber, 0.0};
    bool ok = false;
    const double value = t.toDouble(&ok);
    // A numeral that overflows a double does not read: it is a number the form cannot keep.
    if (!ok || !std::isfinite(value) || value < 0)
        return {RealReading::Invalid, 0.0};
    return {RealReading::Number, value};
}

std::optional<qint64> readWhole(const QString& text) {
    static const QRegularExpression whole(QStringLiteral("^[+-]?\\d+$"));
    const QString t = text.trimmed();
    if (!whole.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = t.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

ProductEntry captureEntry(const EntryText& text, double defaultTax) {
    ProductEntry entry;
    entry.name = text.name.trimmed().toUpper();
    entry.itemCode = text.itemCode.trimmed();
    const QString barcode = text.barcode.trimmed();
    entry.barcode = barcode.isEmpty() ? entry.itemCode : barcode;
    const QString alternate = text.alternateCode.trimmed();
    entry.alternateCode = alternate.isEmpty() ? std::nullopt : std::optional<QString>(alternate);
    entry.sellingPrice = readField(text.sellingPrice, 0.0, "Selling Price");
    entry.costRate = readField(text.costRate, 0.0, "Cost Rate");
    entry.stock = readWhole(text.stock).value_or(0);
    entry.taxPercent = readField(text.taxPercent, defaultTax, "Tax(%)");
    entry.unit = text.unit;
    return entry;
}

QString creationClashMessage(const QVariantMap& clash, const QString& itemCode, const QString& barcode) {
    const bool byCode = clash.value(QStringLiteral("item_code")).toString() == itemCode &&
                        !clash.value(QStringLiteral("item_code")).isNull();
    return QStringLiteral("DUPLICATE DETECTED: %1 is already linked to %2. Process Aborted.")
        .arg(byCode ? QStringLiteral("Item Code / SKU ") + quoted(itemCode)
                    : QStringLiteral("Barcode ") + quoted(barcode),
             quoted(clash.value(QStringLiteral("name")).toString()));
}

QString updateClashMessage(const QVariantMap& clash, const QString& itemCode, const QString& barcode) {
    const bool byCode = clash.value(QStringLiteral("item_code")).toString() == itemCode &&
                        !clash.value(QStringLiteral("item_code")).isNull();
    return QStringLiteral("CONFLICT DETECTED: %1 is already used by %2.")
        .arg(byCode ? QStringLiteral("SKU ") + quoted(itemCode)
                    : QStringLiteral("Barcode ") + quoted(barcode),
             quoted(clash.value(QStringLiteral("name")).toString()));
}

EntryText entryTextOf(const QVariantMap& row, double defaultTax) {
    const auto text = [&row](const char* key) { return row.value(QLatin1String(key)).toString(); };
    const auto real = [&row](const char* key, const QString& ifNull) {
        const QVariant value = row.value(QLatin1String(key));
        return value.isNull() ? ifNull : numtext::real(value.toDouble());
    };
    const QVariant tax = row.value(QStringLiteral("tax_percent"));
    return {.name = text("name"),
            .itemCode = text("item_code"),
            .barcode = text("barcode"),
            .alternateCode = text("alternate_code"),
            .sellingPrice = real("selling_price", QStringLiteral("0.0")),
            .costRate = real("purchase_price", QStringLiteral("0.0")),
            .stock = real("stock_quantity", QStringLiteral("0")),
            .taxPercent = tax.isNull() ? taxFieldText(defaultTax) : numtext::real(tax.toDouble()),
            .unit = unitOf(row.value(QStringLiteral("unit")))};
}

QString taxFieldText(double percent) {
    return QString::number(percent, 'f', 1);
}

QString linkCodeOf(const QVariantMap& row) {
    const QVariant code = row.value(QStringLiteral("item_code"));
    if (!code.isNull())
        return code.toString();
    return row.value(QStringLiteral("barcode")).toString();
}

bool matchesSearch(const QVariantMap& row, const QString& query) {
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
    const QString unit = stored.isNull() ? QStringLiteral("PCS") : stored.toString().toUpper().trimmed();
    return units().contains(unit) ? unit : QStringLiteral("PCS");
}

} // namespace products
