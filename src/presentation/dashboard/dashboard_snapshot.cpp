// The dashboard's snapshot: four sums and the low-stock list from the dashboard's store. Each
// figure is stored the moment its query answers, so a failure part way leaves the earlier figures
// new and the later ones as they were.
#include "presentation/dashboard/dashboard_screen.h"

#include "base/errors.h"
#include "data/books/codes.h"
#include "data/database_helper.h"
#include "data/stores/dashboard_store.h"
#include "domain/number_text.h"
#include "platform/platform.h"
#include "presentation/dashboard/dashboard_low_stock.h"

#include <QDate>
#include <QLabel>
#include <QStackedWidget>

#include <cmath>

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
        platform::log(QStringLiteral("Metrics Calculation Error: ") + errors::consoleText(e));
    }
    m_isLoading = false;
    showFigures();
}

void DashboardScreen::queryBusinessMetrics() {
    DatabaseHelper& helper = DatabaseHelper::instance();
    DashboardStore store(helper.database());
    if (const std::optional<QVariantMap> profile = helper.getCompanyProfile()) {
        const QVariant symbol = profile->value(QStringLiteral("currency_symbol"));
        m_currencySymbol = symbol.isNull() ? QStringLiteral("₹") : symbol.toString();
    }

    m_todaySales = store.todaySales(platform::clock().now().date());
    m_cashAndBankBalance = store.cashAndBankBalance();
    m_receivablesTotal = store.accountTypeBalance(books::account_types::kCustomer);
    m_payablesTotal = store.accountTypeBalance(books::account_types::kSupplier);
    m_lowStockProducts = store.lowStockProducts(kLowStockLevel);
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
