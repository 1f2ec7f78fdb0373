// The stock writer: stock documents and their lines, each line moving its product's stock
// (B3 of books.h), and the quantity of a document still open to a return.
#pragma once

#include "data/sqlite/database.h"
#include "domain/book_figures.h"
#include "domain/minor_units.h"

#include <QList>

#include <optional>
#include <utility>

namespace books {

// The head of a stock document. Columns left unset keep their defaults (NULL, or 0.0 for the taxes).
struct StockDocument {
    std::optional<qint64> parentId; // the document a return refers to
    QString number;
    std::optional<qint64> partyCode;
    QString date;
    money::Money total;
    QString paymentMode;
    QString direction; // "INWARD" or "OUTWARD"
    std::optional<QString> billNo;
    std::optional<QString> billDate;
    QString regime;
    TaxHeads taxes;
    std::optional<QString> narration;
};

// One line of a stock document; quantity is positive and the direction is in the multiplier.
struct StockLine {
    qint64 productId = 0;
    QString name;
    double quantity = 0.0;
    double rate = 0.0;
    int multiplier = +1;
    std::optional<QString> reference; // item_reference (sales)
    double taxRate = 0.0;
    double taxAmount = 0.0;
    double costRate = 0.0;
};

// What a line writes to its product besides the stock move.
struct ProductPrices {
    std::optional<double> purchasePrice;
    std::optional<double> sellingPrice;
};

// A product's stock and cost as they stand; `exists` is false for an id no product has.
struct ProductStock {
    bool exists = false;
    double stock = 0.0;
    double purchasePrice = 0.0;
};

// Refuses a total or a tax head beyond money::largestMinor at the posting's `places`.
qint64 insertStockDocument(sqlite::Database& db, int places, const StockDocument& document);
// Writes the line and moves the product's stock by quantity x multiplier, setting `prices` too.
// Refuses a product that does not exist.
void insertStockLine(sqlite::Database& db, qint64 documentId, const StockLine& line,
                     const ProductPrices& prices = {});
ProductStock productStock(sqlite::Database& db, qint64 productId);

// A product's part of the stock account (1003): its stock valued at its cost, in whole minor units
// at `places` (B8). A posting moves the account by exactly the change of the parts it moves, so
// the account stays their sum: a sale or a return takes out or puts back the fall or the rise of
// the value at the product's cost, and a receipt at a new cost is the value before plus what was
// booked for it.
money::Money stockValue(double stock, double cost, int places);
// The cost, unrounded, at which `stock` (above zero) is valued at `value`; nothing when no such
// cost of zero or more exists (no stock left, or a value below zero).
std::optional<double> costValuing(money::Money value, double stock, int places);
// The value of a line of `quantity` at `rate` (one line of a document whose lines together are
// booked at `booked`): each line's own value, the last taking what the rounding of the whole
// left over, so that the lines add up to what was booked.
QList<money::Money> lineValues(const QList<std::pair<double, double>>& quantityAndRate, money::Money booked,
                               int places);

// How much of a product a document still holds for a return: every line of the product on the
// document, less what the documents filed under it (earlier notes, and lines of the note being
// written) took back.
double returnableQuantity(sqlite::Database& db, qint64 documentId, qint64 productId);

} // namespace books
