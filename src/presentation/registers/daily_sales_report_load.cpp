// The daily sales report's read.
#include "presentation/registers/daily_sales_report_load.h"

#include "data/database_helper.h"

// The company profile and the rows come from the same helper in one call, and the channel split is
// built from those same rows, so the split always matches them.
DailySalesLoad readDailySales(const QDate& firstDay, const QDate& lastDay) {
    DatabaseHelper& helper = DatabaseHelper::instance();
    DailySalesLoad load;
    load.company = company::settingsOf(helper.getCompanyProfile());
    load.rows = helper.getInventorySalesReport(firstDay, lastDay).toMaps();
    load.channels = daily_sales::splitByChannel(load.rows);
    return load;
}
