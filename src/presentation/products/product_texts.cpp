// The product master's display texts.
#include "presentation/products/product_texts.h"

#include "domain/number_text.h"
#include "presentation/widgets/cell_text.h"

namespace products {

namespace {

// An empty text shows "-"; any other text goes through cells::shown before it reaches a cell.
QString orDash(const QString& text) {
    return text.isEmpty() ? QStringLiteral("-") : cells::shown(text);
}

QString storedReal(const QVariant& value) {
    return value.isNull() ? QStringLiteral("-") : numtext::real(value.toDouble());
}

} // namespace

QString amountText(double amount, const money::Format& format) {
    return money::text(amount, format);
}

QStringList listCells(const QVariantMap& product, const money::Format& format) {
    // A key absent from the map gives an invalid QVariant, so its text is empty and orDash shows
    // "-".
    const auto text = [&product](const char* key) { return product.value(QLatin1String(key)).toString(); };
    const auto price = [&product, &format](const char* key) {
        return amountText(product.value(QLatin1String(key)).toDouble(), format);
    };
    // The percent sign is added only when a tax is present, so a NULL tax shows a bare "-" rather
    // than "-%".
    const QVariant tax = product.value(QStringLiteral("tax_percent"));
    return {orDash(text("item_code")),
            orDash(text("name")),
            price("purchase_price"),
            price("selling_price"),
            tax.isNull() ? QStringLiteral("-") : storedReal(tax) + QLatin1Char('%'),
            storedReal(product.value(QStringLiteral("stock_quantity")))};
}

QString lookupDetail(const QVariantMap& product) {
    return QStringLiteral("SKU: %1 | BC: %2")
        .arg(product.value(QStringLiteral("item_code")).toString(),
             product.value(QStringLiteral("barcode")).toString());
}

QStringList reviewCells(const ProductEntry& row, const money::Format& format) {
    return {orDash(row.itemCode), orDash(row.name), amountText(row.costRate, format),
            amountText(row.sellingPrice, format), QString::number(row.stock)};
}

// Items counts the parsed rows, while units and skipped come from the import's own counters.
// Skipped always takes the word "Rows", even for one.
ImportFigures importFigures(const CsvImport& import, const money::Format& format) {
    return {QString::number(import.rows.size()) + QStringLiteral(" Items"),
            QString::number(import.units) + QStringLiteral(" Units"),
            QString::number(import.skipped) + QStringLiteral(" Rows"), amountText(import.valuation, format)};
}

} // namespace products
