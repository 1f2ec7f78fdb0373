// Stock documents and lines. A line and its product's stock move are written together; a move
// that finds no product is refused, so no line is left whose stock never moved (B3).
#include "data/books/stock.h"

#include "base/errors.h"
#include "data/books/money_places.h"

using sqlite::Database;

namespace books {

namespace {

// An empty optional binds a null QVariant, so the column gets NULL; both overloads serve the
// optional columns of documents and lines.
QVariant orNull(const std::optional<QString>& text) {
    return text ? QVariant(*text) : QVariant();
}

QVariant orNull(const std::optional<qint64>& id) {
    return id ? QVariant(*id) : QVariant();
}

// One statement per combination of prices set, each written out in full.
QString productUpdateSql(const ProductPrices& prices) {
    // The placeholders follow the order insertStockLine appends its arguments: stock change,
    // purchase price, selling price, then the product id.
    if (prices.purchasePrice && prices.sellingPrice)
        return QStringLiteral("UPDATE products SET stock_quantity = stock_quantity + ?, purchase_price = ?, "
                              "selling_price = ? WHERE id = ?");
    if (prices.purchasePrice)
        return QStringLiteral("UPDATE products SET stock_quantity = stock_quantity + ?, purchase_price = ? "
                              "WHERE id = ?");
    if (prices.sellingPrice)
        return QStringLiteral("UPDATE products SET stock_quantity = stock_quantity + ?, selling_price = ? "
                              "WHERE id = ?");
    return QStringLiteral("UPDATE products SET stock_quantity = stock_quantity + ? WHERE id = ?");
}

} // namespace

qint64 insertStockDocument(Database& db, int places, const StockDocument& d) {
    // B7: the document's total and tax heads are money of the books; its lines keep their rates.
    for (const money::Money amount : {d.total, d.taxes.cgst, d.taxes.sgst, d.taxes.igst, d.taxes.vat})
        requireFits(amount, places);
    // Optional fields go through orNull, and money goes in as doubles at `places` after the bound
    // check above.
    db.execute(
        QStringLiteral("INSERT INTO inventory_vouchers (parent_voucher_id, voucher_number, party_code, "
                       "bill_no, bill_date, voucher_date, total_amount, payment_mode, voucher_direction, "
                       "tax_regime, cgst_total, sgst_total, igst_total, vat_total, narration) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {orNull(d.parentId), d.number, orNull(d.partyCode), orNull(d.billNo), orNull(d.billDate), d.date,
         d.total.toDouble(places), d.paymentMode, d.direction, d.regime, d.taxes.cgst.toDouble(places),
         d.taxes.sgst.toDouble(places), d.taxes.igst.toDouble(places), d.taxes.vat.toDouble(places),
         orNull(d.narration)});
    return db.lastInsertRowId();
}

void insertStockLine(Database& db, qint64 documentId, const StockLine& line, const ProductPrices& prices) {
    // The line is inserted before the product update, so when the update finds no product the
    // refusal comes after the line is written. Only the caller's transaction takes it back.
    db.execute(
        QStringLiteral("INSERT INTO inventory_voucher_items (voucher_id, product_id, item_name, quantity, "
                       "rate, item_reference, stock_multiplier, tax_rate, tax_amount, cost_rate) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {documentId, line.productId, line.name, line.quantity, line.rate, orNull(line.reference),
         line.multiplier, line.taxRate, line.taxAmount, line.costRate});
    // The stock change is quantity × multiplier, for example 5 × -1 = -5 for an outward line.
    sqlite::Args args{line.quantity * line.multiplier};
    if (prices.purchasePrice)
        args << *prices.purchasePrice;
    if (prices.sellingPrice)
        args << *prices.sellingPrice;
    args << line.productId;
    // rawUpdate's count of changed rows is zero only when no product has the id.
    if (db.rawUpdate(productUpdateSql(prices), args) == 0)
        throw Refusal(QStringLiteral("No product has the id %1; nothing was posted.")
                          .arg(QString::number(line.productId)));
}

ProductStock productStock(Database& db, qint64 productId) {
    const sqlite::Row row = db.rawQueryFirst(
        QStringLiteral("SELECT stock_quantity, purchase_price FROM products WHERE id = ?"), {productId});
    // An unknown id yields the default ProductStock: exists false, with stock and price at 0.0.
    if (row.isEmpty())
        return {};
    return {true, row.value(QStringLiteral("stock_quantity")).toDouble(),
            row.value(QStringLiteral("purchase_price")).toDouble()};
}

money::Money stockValue(double stock, double cost, int places) {
    // For example, stock 3 at cost 12.5 with 2 places gives 37.5, or 3750 minor units.
    return money::Money::of(stock * cost, places);
}

std::optional<double> costValuing(money::Money value, double stock, int places) {
    // !(stock > 0) also turns away a NaN stock, which a plain stock <= 0 would let through.
    if (!(stock > 0) || value < money::Money())
        return std::nullopt;
    // One division, so that a value and a stock that divide evenly give the cost's own double.
    return double(value.minor()) / (double(money::scaleOf(places)) * stock);
}

QList<money::Money> lineValues(const QList<std::pair<double, double>>& quantityAndRate, money::Money booked,
                               int places) {
    // `left` starts at the booked total and loses each line's value. An empty list yields no
    // values, and a single line takes all of `booked`.
    QList<money::Money> values;
    money::Money left = booked;
    for (qsizetype i = 0; i < quantityAndRate.size(); ++i) {
        const auto& [quantity, rate] = quantityAndRate.at(i);
        const money::Money value =
            i + 1 == quantityAndRate.size() ? left : money::Money::of(quantity * rate, places);
        values << value;
        left -= value;
    }
    return values;
}

// ?1 and ?2 reuse the two bound values. The document's lines are summed as absolute quantities,
// while the child documents' lines are summed with their signs and the total made absolute. TOTAL
// gives 0.0 with no rows, so a document with nothing filed under it keeps its full quantity.
double returnableQuantity(Database& db, qint64 documentId, qint64 productId) {
    // One read: the lines on the document, less the lines of every document filed under it.
    return db
        .rawQueryFirst(QStringLiteral("SELECT (SELECT TOTAL(ABS(quantity)) FROM inventory_voucher_items "
                                      "WHERE voucher_id = ?1 AND product_id = ?2) - "
                                      "(SELECT ABS(TOTAL(vi.quantity)) FROM inventory_vouchers v "
                                      "JOIN inventory_voucher_items vi ON vi.voucher_id = v.id "
                                      "WHERE v.parent_voucher_id = ?1 AND vi.product_id = ?2) AS remaining"),
                       {documentId, productId})
        .value(QStringLiteral("remaining"))
        .toDouble();
}

} // namespace books
