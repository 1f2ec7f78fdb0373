// The dashboard's statements, written for indexes: today's sales for one on
// inventory_vouchers(voucher_direction, voucher_date); the balances are a pass over the small chart
// of accounts; the low-stock list reads the products index on stock_quantity.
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

const QString& DashboardStore::lowStockSql() {
    // stock_quantity is NOT NULL, so the level is compared with the column itself, which its
    // index serves.
    static const QString sql =
        QStringLiteral("SELECT * FROM products WHERE stock_quantity <= ? ORDER BY name ASC");
    return sql;
}

sqlite::RowSet DashboardStore::lowStockProducts(double level) {
    return m_db.rawQuery(lowStockSql(), {level});
}
