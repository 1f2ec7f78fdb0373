// The lookups that fill the screens' pick lists: accounts, products, the documents a return may
// refer to, and the lines of one stock document.
#include "data/database_helper.h"

namespace {
const QString kInward = QStringLiteral("INWARD");
const QString kOutward = QStringLiteral("OUTWARD");
} // namespace

sqlite::RowSet DatabaseHelper::getAllChartOfAccounts() {
    return database().rawQuery(
        QStringLiteral("SELECT * FROM chart_of_accounts ORDER BY parent_header ASC, name ASC"));
}

sqlite::RowSet DatabaseHelper::getAccountsForLedgerLookup() {
    return getAllChartOfAccounts();
}

sqlite::RowSet DatabaseHelper::getCashAndBankAccounts() {
    return database().rawQuery(
        QStringLiteral("SELECT * FROM chart_of_accounts WHERE account_type IN (?, ?) ORDER BY name ASC"),
        {QStringLiteral("CASH"), QStringLiteral("BANK")});
}

sqlite::RowSet DatabaseHelper::getAllProducts() {
    return database().rawQuery(QStringLiteral("SELECT * FROM products ORDER BY name ASC"));
}

namespace {
// A return refers to an original document, never to another return (those carry a parent).
sqlite::RowSet documentsOpenToReturn(sqlite::Database& db, const QString& direction) {
    return db.rawQuery(QStringLiteral("SELECT * FROM inventory_vouchers WHERE voucher_direction = ? AND "
                                      "parent_voucher_id IS NULL ORDER BY voucher_date DESC, id DESC"),
                       {direction});
}
} // namespace

sqlite::RowSet DatabaseHelper::getPurchaseInvoicesForReturns() {
    return documentsOpenToReturn(database(), kInward);
}

sqlite::RowSet DatabaseHelper::getSalesInvoicesForReturns() {
    return documentsOpenToReturn(database(), kOutward);
}

sqlite::RowSet DatabaseHelper::getSaleItemsForInvoice(qint64 voucherId) {
    return database().rawQuery(
        QStringLiteral("SELECT * FROM inventory_voucher_items WHERE voucher_id = ? ORDER BY id ASC"),
        {voucherId});
}

sqlite::RowSet DatabaseHelper::getPurchaseItemsForInvoice(qint64 voucherId) {
    // The product's current name, not the one stored on the line; the inner join drops lines
    // whose product has gone.
    return database().rawQuery(
        QStringLiteral("SELECT i.product_id, p.name AS item_name, i.quantity, i.rate, i.tax_rate "
                       "FROM inventory_voucher_items i INNER JOIN products p ON i.product_id = p.id "
                       "WHERE i.voucher_id = ? ORDER BY i.id ASC"),
        {voucherId});
}
