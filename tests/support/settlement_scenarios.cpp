// The open bills of the settlement tests, raised through the landed postings.
#include "support/settlement_scenarios.h"

#include "data/database_helper.h"
#include "support/company_fixture.h"
#include "support/posting_scenarios.h"

#include <cmath>

namespace testing_support {

namespace {

// A product with no cost, so a sale books no cost of goods and its stock needs no baseline.
qint64 billingProduct(sqlite::Database& db) {
    // The product is looked up by item code first, so repeated bills in one database reuse one
    // product instead of inserting another.
    const sqlite::Row found =
        db.rawQueryFirst(QStringLiteral("SELECT id FROM products WHERE item_code = ?"), {"SETTLE-ITEM"});
    if (!found.isEmpty())
        return found.value(QStringLiteral("id")).toLongLong();
    // Prices, stock and tax percent are all zero, and the barcode and item code both take the
    // lookup key.
    db.execute(
        QStringLiteral("INSERT INTO products (barcode, item_code, name, purchase_price, selling_price, "
                       "stock_quantity, tax_percent) VALUES (?, ?, ?, 0.0, 0.0, 0.0, 0.0)"),
        {"SETTLE-ITEM", "SETTLE-ITEM", "SETTLEMENT ITEM"});
    return db.lastInsertRowId();
}

} // namespace

QString creditSaleBill(sqlite::Database& db, qint64 customer, double total) {
    const qint64 product = billingProduct(db);
    // One unit at price total with no tax, so the sale comes to exactly total.
    const qint64 document =
        recordSale(db, {SaleLine{.productId = product, .qty = 1, .price = total, .taxPercent = 0.0}},
                   customer, QStringLiteral("CREDIT"));
    // recordSale yields the inventory_vouchers id, and the voucher number read back for it is the
    // bill's number.
    return db
        .rawQueryFirst(QStringLiteral("SELECT voucher_number FROM inventory_vouchers WHERE id = ?"),
                       {document})
        .value(QStringLiteral("voucher_number"))
        .toString();
}

void creditPurchaseBill(sqlite::Database& db, qint64 supplier, double total, const QString& billNo,
                        const QString& billDate) {
    const qint64 product = billingProduct(db);
    // The cart holds one line: one unit at cost total, under the shared product's id and name.
    const KeyedRows cart = {{{"id", product}, {"qty", 1}, {"cost", total}, {"name", "SETTLEMENT ITEM"}}};
    DatabaseHelper::instance().executePurchaseAndAddStock(QStringLiteral("CREDIT"), cart, std::nullopt,
                                                          supplier, billDate, total, billNo, false, billDate);
}

QStringList registerDisagreements(sqlite::Database& db) {
    QStringList out;
    // COALESCE makes a party with no register rows total 0.0 rather than NULL. Each amount counts
    // with its account_sign, so +1 adds and -1 subtracts.
    const sqlite::RowSet parties = db.rawQuery(QStringLiteral(
        "SELECT a.code, a.current_balance, (SELECT COALESCE(SUM(amount * account_sign), 0.0) FROM "
        "party_outstanding_ledger p WHERE p.party_code = a.code) AS register FROM chart_of_accounts a "
        "WHERE a.account_type IN ('CUSTOMER', 'SUPPLIER') ORDER BY a.code"));
    for (const sqlite::Row& party : parties) {
        const double balance = party.value(QStringLiteral("current_balance")).toDouble();
        const double inRegister = party.value(QStringLiteral("register")).toDouble();
        // A tolerance of half a minor unit absorbs rounding in the sums. Balance 100.00 against
        // register 100.004 passes, while register 100.01 is reported as "code|100.01|100", because
        // QString::number drops trailing zeros.
        if (std::fabs(balance - inRegister) > 0.005)
            out << QStringLiteral("%1|%2|%3")
                       .arg(party.value(QStringLiteral("code")).toString(), QString::number(inRegister),
                            QString::number(balance));
    }
    return out;
}

// fetchedRow and manualRow differ only in manual, false here and true there. Every other field is
// passed through as given.
settlement::PostingRow fetchedRow(const QString& billNo, const QString& billDate, const QString& allocation,
                                  int side) {
    return {
        .manual = false, .allocationText = allocation, .side = side, .billNo = billNo, .billDate = billDate};
}

settlement::PostingRow manualRow(const QString& billNo, const QString& billDate, const QString& allocation,
                                 int side) {
    return {
        .manual = true, .allocationText = allocation, .side = side, .billNo = billNo, .billDate = billDate};
}

} // namespace testing_support
