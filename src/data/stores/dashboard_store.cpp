// The dashboard's statements, written for indexes: today's sales for one on
// inventory_vouchers(voucher_direction, voucher_date); the balances are a pass over the small chart
// of accounts; the product scan is a single pass over the products.
#include "data/stores/dashboard_store.h"

#include "data/books/codes.h"

namespace {

// A day runs from its midnight up to, not including, the next midnight.
QString midnightOf(const QDate& day) {
    return day.toString(Qt::ISODate) + QStringLiteral("T00:00:00.000");
}

double totalOf(sqlite::Database& db, const QString& sql, const sqlite::Args& args) {
    // SUM over no rows is NULL, which reads as 0.0.
    return db.rawQueryFirst(sql, args).value(QStringLiteral("total")).toDouble();
}

} // namespace

double DashboardStore::todaySales(const QDate& today) {
    return totalOf(m_db,
                   QStringLiteral("SELECT SUM(total_amount) AS total FROM inventory_vouchers "
                                  "WHERE voucher_direction = ? AND voucher_date >= ? AND voucher_date < ?"),
                   {books::directions::kOutward, midnightOf(today), midnightOf(today.addDays(1))});
}

double DashboardStore::cashAndBankBalance() {
    return totalOf(
        m_db,
        QStringLiteral(
            "SELECT SUM(current_balance) AS total FROM chart_of_accounts WHERE account_type IN (?, ?)"),
        {books::account_types::kCash, books::account_types::kBank});
}

double DashboardStore::accountTypeBalance(const QString& accountType) {
    return totalOf(
        m_db,
        QStringLiteral("SELECT SUM(current_balance) AS total FROM chart_of_accounts WHERE account_type = ?"),
        {accountType});
}

sqlite::RowSet DashboardStore::lowStockProducts(double level) {
    return m_db.rawQuery(
        QStringLiteral("SELECT * FROM products WHERE COALESCE(stock_quantity, 0) <= ? ORDER BY name ASC"),
        {level});
}
