// The reader of the product import file: bytes in; the accepted rows, the skipped count, the
// valuation and the units out, or the refusal that stops the import.
#pragma once

#include "domain/product_rules.h"

#include <QByteArray>

#include <functional>

namespace products {

struct CsvImport {
    QList<ProductEntry> rows; // in file order, each with the default tax
    int skipped = 0;          // lines with too few fields or an empty name or item code
    double valuation = 0.0;   // stock x cost over every row, a negative stock included
    qint64 units = 0;         // the stocks added up
};

// The name of the product in the books that already has this item code or barcode, if any.
using BookClash = std::function<std::optional<QString>(const QString& itemCode, const QString& barcode)>;

// Reads the whole file. Refuses (Refusal, first offending line in file order) an empty file, a
// negative or invalid price, a code repeated in the file, a code already in the books and a file
// with no product in it; a file that is not UTF-8 fails naming the file.
CsvImport readProductCsv(const QByteArray& bytes, const QString& fileName, double defaultTax,
                         const BookClash& clashInBooks);

} // namespace products
