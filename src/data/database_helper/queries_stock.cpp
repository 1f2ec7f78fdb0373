// Stock at a moment, the item movement ledger, the sales register and the bulk re-price.
#include "data/database_helper.h"

// Sums quantity times stock_multiplier over every line of the product whose document date compares
// at or before moment; the comparison is on the stored value and the string as given.
double DatabaseHelper::getHistoricalStockCumulative(qint64 productId, const QString& moment) {
    // TOTAL, unlike SUM, is 0.0 over no lines.
    const sqlite::Row row = database().rawQueryFirst(
        QStringLiteral(
            "SELECT TOTAL(i.quantity * i.stock_multiplier) AS stock_balance "
            "FROM inventory_voucher_items i INNER JOIN inventory_vouchers v ON i.voucher_id = v.id "
            "WHERE i.product_id = ? AND v.voucher_date <= ?"),
        {productId, moment});
    // TOTAL always yields a single row, so this reads a real number even when the product has no
    // lines.
    return row.value(QStringLiteral("stock_balance")).toDouble();
}

namespace {
double realOrZero(const QVariant& v) {
    return v.isNull() ? 0.0 : v.toDouble();
}
// A value that is not null is returned with its original type kept, not turned into text.
QVariant textOr(const QVariant& v, const QString& fallback) {
    return v.isNull() ? QVariant(fallback) : v;
}
} // namespace

sqlite::RowSet DatabaseHelper::getProductMovementLedger(qint64 productId, const QString& itemName) {
    // Matching by name as well finds the movements of a product that was re-created under a new
    // id. Lines of one date keep their stored order.
    const sqlite::RowSet lines = database().rawQuery(
        QStringLiteral(
            "SELECT i.product_id, i.item_name, i.quantity * i.stock_multiplier AS stock, i.rate, "
            "i.cost_rate, v.voucher_number, v.voucher_date "
            "FROM inventory_voucher_items i INNER JOIN inventory_vouchers v ON i.voucher_id = v.id "
            "WHERE i.product_id = ? OR i.item_name = ? ORDER BY v.voucher_date ASC, i.id ASC"),
        {productId, itemName});

    // Column positions are looked up once by name, so each row below is read by index.
    const qsizetype product = lines.columnIndex(u"product_id"), name = lines.columnIndex(u"item_name"),
                    stockColumn = lines.columnIndex(u"stock"), rate = lines.columnIndex(u"rate"),
                    costRate = lines.columnIndex(u"cost_rate"), number = lines.columnIndex(u"voucher_number"),
                    date = lines.columnIndex(u"voucher_date");
    // These stand in for a NULL voucher number and a NULL voucher date in the output rows.
    const QString untracked = QStringLiteral("SYS-TRK"), undated = QStringLiteral("-");

    sqlite::RowSet ledger({QStringLiteral("product_id"), QStringLiteral("item_name"), QStringLiteral("stock"),
                           QStringLiteral("rate"), QStringLiteral("cost_rate"),
                           QStringLiteral("voucher_number"), QStringLiteral("voucher_date"),
                           QStringLiteral("running_total")});
    ledger.reserve(lines.size());
    // The total follows the query's date-then-line order, so each row shows the balance after it:
    // stock +10 then -3 gives 10 then 7. A NULL stock counts as 0 and leaves the total unchanged.
    double runningTotal = 0.0;
    for (const sqlite::RowView line : lines) {
        const double stock = realOrZero(line.at(stockColumn));
        runningTotal += stock;
        ledger.appendRow({line.at(product), line.at(name), stock, realOrZero(line.at(rate)),
                          realOrZero(line.at(costRate)), textOr(line.at(number), untracked),
                          textOr(line.at(date), undated), runningTotal});
    }
    return ledger;
}

namespace {
// The select ends in "AND " so that each overload appends its own date test and then the shared
// ordering.
const QString kSalesRegisterSelect = QStringLiteral(
    "SELECT v.id, v.voucher_number, v.voucher_date, v.total_amount, v.payment_mode, v.party_code, "
    "a.name AS party_name "
    "FROM inventory_vouchers v LEFT JOIN chart_of_accounts a ON v.party_code = a.code "
    "WHERE v.voucher_direction = ? AND ");
const QString kSalesRegisterOrder = QStringLiteral(" ORDER BY v.voucher_date DESC, v.id DESC");
} // namespace

sqlite::RowSet DatabaseHelper::getInventorySalesReport(const QString& from, const QString& to) {
    // Both ends are inclusive and compared as the strings are given.
    return database().rawQuery(kSalesRegisterSelect +
                                   QStringLiteral("v.voucher_date >= ? AND v.voucher_date <= ?") +
                                   kSalesRegisterOrder,
                               {QStringLiteral("OUTWARD"), from, to});
}

// DayRange gives a half-open range, from the first day up to, but not including, the midnight
// after lastDay.
sqlite::RowSet DatabaseHelper::getInventorySalesReport(const QDate& firstDay, const QDate& lastDay) {
    const DayRange days = DayRange::ofDays(firstDay, lastDay);
    return database().rawQuery(kSalesRegisterSelect +
                                   QStringLiteral("v.voucher_date >= ? AND v.voucher_date < ?") +
                                   kSalesRegisterOrder,
                               {QStringLiteral("OUTWARD"), days.from, days.until});
}

// The markup is divided by 100.0, a real, so even an integer percent keeps its fraction. A
// purchase price of 80 with a 25 percent markup becomes 80 × 1.25 = 100.00. Rows with a NULL, zero
// or negative purchase price keep their selling price.
int DatabaseHelper::executeGlobalRetailPriceRecalculation(double markupPercent) {
    // One statement, so the re-price is all or nothing on its own.
    return database().rawUpdate(
        QStringLiteral("UPDATE products SET selling_price = ROUND(purchase_price * (1 + (? / 100.0)), 2) "
                       "WHERE purchase_price IS NOT NULL AND purchase_price > 0"),
        {markupPercent});
}
