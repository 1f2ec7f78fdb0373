// The product master's display texts.
#include "presentation/products/product_texts.h"

#include "domain/number_text.h"

namespace products {

namespace {

QString orDash(const QString& text) {
    return text.isEmpty() ? QStringLiteral("-") : text;
}

QString storedReal(const QVariant& value) {
    return value.isNull() ? QStringLiteral("-") : numtext::real(value.toDouble());
}

} // namespace

QString rupeeText(double amount) {
    return QStringLiteral("₹") + numtext::fixed(amount, 2);
}

QStringList listCells(const QVariantMap& product) {
    const auto text = [&product](const char* key) { return product.value(QLatin1String(key)).toString(); };
    const auto price = [&product](const char* key) {
        return rupeeText(product.value(QLatin1String(key)).toDouble());
    };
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

QStringList reviewCells(const ProductEntry& row) {
    return {orDash(row.itemCode), orDash(row.name), rupeeText(row.costRate), rupeeText(row.sellingPrice),
            QString::number(row.stock)};
}

ImportFigures importFigures(const CsvImport& import) {
    return {QString::number(import.rows.size()) + QStringLiteral(" Items"),
            QString::number(import.units) + QStringLiteral(" Units"),
            QString::number(import.skipped) + QStringLiteral(" Rows"), rupeeText(import.valuation)};
}

} // namespace products
