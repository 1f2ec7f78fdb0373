// The reader of the product import file: bytes in; the accepted rows, the skipped count, the
// valuation and the units out, or the refusal that stops the import.
#pragma once

#include "domain/import_rows.h"
#include "domain/money.h"
#include "domain/product_rules.h"

#include <QByteArray>

#include <functional>
#include <stdexcept>

namespace products {

struct CsvImport {
    ImportRows rows;        // in file order, each with the default tax
    int skipped = 0;        // lines with too few fields or an empty name or item code
    double valuation = 0.0; // stock x cost over every row
    qint64 units = 0;       // the stocks added up
    // Why the file cannot be posted as it stands, one text a line of the file ("Line 4: Amount is
    // too large.") and one for a valuation too large as a whole; such lines are not among the rows.
    QStringList problems;
    // The first line named the columns and was passed over; the review says so, for a sheet
    // without a header whose first product was taken for one would lose it without a word.
    bool headerRead = false;
    bool postable() const { return problems.isEmpty(); }
};

// Told how far the reading is, every kLinesPerStep lines: the bytes read of the sheet's whole.
// It may throw (ImportCancelled) to stop the reading there.
using ReadProgress = std::function<void(qint64 done, qint64 total)>;
inline constexpr qsizetype kLinesPerStep = 1024;

// An import the operator stopped: nothing of it was kept.
class ImportCancelled : public std::runtime_error {
public:
    ImportCancelled() : std::runtime_error("the import was cancelled") {}
};

// The name of the product in the books that already has this item code or barcode, if any.
using BookClash = std::function<std::optional<QString>(const QString& itemCode, const QString& barcode)>;

// Reads the whole file. Refuses (Refusal, first offending line in file order) an empty file, a
// negative price, a code repeated in the file, a code already in the books and a file with no
// product in it; a file that is not UTF-8 fails naming the file. Lists among the problems each line
// with a name longer than 200 characters, a code longer than 64, a control character in any cell
// (such a line is checked no further), a price, cost or stock that is not blank and does not read
// ("Line 4: Selling Price does not read as a number."; a blank one is 0), a price, cost, stock or
// opening value (cost x stock) of 10^13 or more, a price or cost with more decimals than `places`,
// a negative stock, a tax above 100 ("Line 4: Tax(%) cannot be above 100."), or more fields than
// the sheet's seven columns ("Line 4: has more fields than the columns; a comma inside a
// number?", such a line is checked no further); a line that would carry the sheet's valuation past
// money::largestMinor ("Line 9: Ledger Valuation: Amount is too large.") or its units to 10^13
// ("Line 9: Total Volume: Amount is too large."); and the valuation when it reaches 10^13. A first
// line with "name", "sku" or "price" in it and no figure where the price, cost and stock stand is
// the sheet's header (headerRead).
CsvImport readProductCsv(const QByteArray& bytes, const QString& fileName, double defaultTax,
                         const BookClash& clashInBooks, int places = money::kDefaultPlaces,
                         const ReadProgress& progress = {});

} // namespace products
