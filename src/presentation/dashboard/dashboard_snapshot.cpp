// The dashboard's snapshot: four sums and the low-stock list, read straight from what the
// postings keep. Each figure is stored the moment its query answers, so a failure part way
// leaves the earlier figures new and the later ones as they were.
//
// The statements are written for indexes: today's sales for one on
// inventory_vouchers(voucher_direction, voucher_date), the balances for one on
// chart_of_accounts(account_type); the product scan is a single pass over a small table.
#include "presentation/dashboard/dashboard_screen.h"

#include "data/database_helper.h"
#include "domain/number_text.h"
#include "platform/platform.h"
#include "presentation/dashboard/dashboard_low_stock.h"

#include <QDate>
#include <QLabel>
#include <QStackedWidget>

#include <cmath>

namespace {

const QString kTodaySalesSql =
    QStringLiteral("SELECT SUM(total_amount) AS total FROM inventory_vouchers "
                   "WHERE voucher_direction = ? AND voucher_date >= ? AND voucher_date < ?");
const QString kCashAndBankSql = QStringLiteral(
    "SELECT SUM(current_balance) AS total FROM chart_of_accounts WHERE account_type IN (?, ?)");
const QString kAccountTypeSumSql =
    QStringLiteral("SELECT SUM(current_balance) AS total FROM chart_of_accounts WHERE account_type = ?");
// A product is low when 5 or fewer are on hand; a missing stock counts as none.
const QString kLowStockSql =
    QStringLiteral("SELECT * FROM products WHERE COALESCE(stock_quantity, 0) <= ? ORDER BY name ASC");

// A day runs from its midnight up to, not including, the next midnight.
QString midnightOf(const QDate& day) {
    return day.toString(Qt::ISODate) + QStringLiteral("T00:00:00.000");
}

double sumOf(sqlite::Database& db, const QString& sql, const sqlite::Args& args) {
    // SUM over no rows is NULL, which reads as 0.0.
    return db.rawQueryFirst(sql, args).value(QStringLiteral("total")).toDouble();
}

} // namespace

QString DashboardScreen::moneyText(const QString& symbol, double amount) {
    // numtext::fixed drops the sign of a tiny negative remainder of floating-point sums ("0.00").
    return symbol + numtext::fixed(amount, 2);
}

void DashboardScreen::calculateBusinessMetrics() {
    m_isLoading = true;
    m_body->setCurrentWidget(m_spinnerPage);
    try {
        queryBusinessMetrics();
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("Metrics Calculation Error: ") + QString::fromUtf8(e.what()));
    }
    m_isLoading = false;
    showFigures();
}

void DashboardScreen::queryBusinessMetrics() {
    DatabaseHelper& helper = DatabaseHelper::instance();
    sqlite::Database& db = helper.database();
    if (const std::optional<QVariantMap> profile = helper.getCompanyProfile()) {
        const QVariant symbol = profile->value(QStringLiteral("currency_symbol"));
        m_currencySymbol = symbol.isNull() ? QStringLiteral("₹") : symbol.toString();
    }

    const QDate today = platform::clock().now().date();
    m_todaySales = sumOf(db, kTodaySalesSql,
                         {QStringLiteral("OUTWARD"), midnightOf(today), midnightOf(today.addDays(1))});
    m_cashAndBankBalance = sumOf(db, kCashAndBankSql, {QStringLiteral("CASH"), QStringLiteral("BANK")});
    m_receivablesTotal = sumOf(db, kAccountTypeSumSql, {QStringLiteral("CUSTOMER")});
    m_payablesTotal = sumOf(db, kAccountTypeSumSql, {QStringLiteral("SUPPLIER")});
    m_lowStockProducts = db.rawQuery(kLowStockSql, {kLowStockLevel});
}

void DashboardScreen::showFigures() {
    m_todaySalesValue->setText(moneyText(m_currencySymbol, m_todaySales));
    m_cashAndBankValue->setText(moneyText(m_currencySymbol, m_cashAndBankBalance));
    m_receivablesValue->setText(moneyText(m_currencySymbol, m_receivablesTotal));
    // What is owed to suppliers is a credit balance; the card shows its size alone.
    m_payablesValue->setText(moneyText(m_currencySymbol, std::abs(m_payablesTotal)));
    m_lowStockPanel->setProducts(m_lowStockProducts);
    // The body is laid out afresh after every calculation: the advanced section starts collapsed.
    setAdvancedExpanded(false);
    m_body->setCurrentWidget(m_contentPage);
}
