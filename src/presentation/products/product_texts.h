// The texts the product master shows for stored products and for a parsed import file: the list's
// cells, the lookup's lines and the review's cells and figures. No Widgets: tested on their own.
#pragma once

#include "domain/money.h"
#include "domain/product_csv.h"

#include <QStringList>
#include <QVariantMap>

namespace products {

// The amount in the company's form, through the money formatter.
QString amountText(double amount, const money::Format& format);

// The list's cells, in column order: item code, description, cost rate, selling rate, tax, stock.
// A missing code or name shows "-", a NULL price 0.00; tax and stock are shown as stored, in
// real-number form ("18.0%", "10.0").
QStringList listCells(const QVariantMap& product, const money::Format& format);

// The second line of a lookup entry: "SKU: " + item code + " | BC: " + barcode.
QString lookupDetail(const QVariantMap& product);

// The review grid's cells: item code, description, cost, selling price, stock (a whole number).
QStringList reviewCells(const ProductEntry& row, const money::Format& format);

// The review's four figures, as its tiles show them.
struct ImportFigures {
    QString items;     // "3 Items"
    QString units;     // "5 Units"
    QString skipped;   // "1 Rows"
    QString valuation; // "₹35.00"
};
ImportFigures importFigures(const CsvImport& import, const money::Format& format);

} // namespace products
