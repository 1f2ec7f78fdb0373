// The dashboard's snapshot: four sums and the low-stock list from the dashboard's store. Each
// figure is stored the moment its query answers, so a failure part way leaves the earlier figures
// new and the later ones as they were.
#include "presentation/dashboard/dashboard_screen.h"

#include "base/errors.h"
#include "data/books/codes.h"
#include "data/database_helper.h"
#include "data/stores/dashboard_store.h"
#include "domain/money.h"
#include "platform/platform.h"
#include "presentation/dashboard/dashboard_low_stock.h"

#include <QDate>
#include <QLabel>
#include <QStackedWidget>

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
        m_money.symbol = symbol.isNull() ? QStringLiteral("₹") : symbol.toString();
    }

    m_todaySales = store.todaySales(platform::clock().now().date());
    m_cashAndBankBalance = store.cashAndBankBalance();
    m_receivablesTotal = store.accountTypeBalance(books::account_types::kCustomer);
    m_payablesTotal = store.accountTypeBalance(books::account_types::kSupplier);
    m_lowStockProducts = store.lowStockProducts(kLowStockLevel);
}

void DashboardScreen::showFigures() {
    // A tiny negative remainder of the floating-point sums shows as zero, without a sign.
    m_todaySalesValue->setText(money::text(m_todaySales, m_money));
    m_cashAndBankValue->setText(money::text(m_cashAndBankBalance, m_money));
    m_receivablesValue->setText(money::text(m_receivablesTotal, m_money));
    // What is owed to suppliers is a credit balance; the card shows its size alone.
    m_payablesValue->setText(money::magnitude(m_payablesTotal, m_money));
    m_lowStockPanel->setProducts(m_lowStockProducts);
    // The body is laid out afresh after every calculation: the advanced section starts collapsed.
    setAdvancedExpanded(false);
    m_body->setCurrentWidget(m_contentPage);
}
