// The dashboard's snapshot: four sums and the low-stock list from the dashboard's store. Each
// figure is stored the moment its query answers, so a failure part way leaves the earlier figures
// new and the later ones as they were.
#include "presentation/dashboard/dashboard_snapshot.h"

#include "data/books/codes.h"
#include "data/database_helper.h"
#include "data/stores/dashboard_store.h"
#include "domain/company_settings.h"
#include "platform/platform.h"

#include <QDate>

namespace dashboard {

void querySnapshot(Snapshot& snapshot, double lowStockLevel) {
    DatabaseHelper& helper = DatabaseHelper::instance();
    DashboardStore store(helper.database());
    const company::Settings company = company::settingsOf(helper.getCompanyProfile());
    snapshot.money = company.moneyFormat();
    snapshot.taxReturnsLabel = company.taxReturnsLabel();

    snapshot.todaySales = store.todaySales(platform::clock().now().date());
    snapshot.cashAndBankBalance = store.cashAndBankBalance();
    snapshot.receivablesTotal = store.accountTypeBalance(books::account_types::kCustomer);
    snapshot.payablesTotal = store.accountTypeBalance(books::account_types::kSupplier);
    snapshot.lowStockProducts = store.lowStockProducts(lowStockLevel);
}

} // namespace dashboard
