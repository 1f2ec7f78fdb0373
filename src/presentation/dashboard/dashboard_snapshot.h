// Today's business snapshot the dashboard shows: four sums, the low-stock list and the money
// format its cards use, as the dashboard's store last answered.
#pragma once

#include "data/sqlite/database.h"
#include "domain/company_settings.h"
#include "domain/money.h"

namespace dashboard {

struct Snapshot {
    double todaySales = 0.0;
    double cashAndBankBalance = 0.0;
    double receivablesTotal = 0.0;
    double payablesTotal = 0.0;
    sqlite::RowSet lowStockProducts;
    // The snapshot cards' amounts: the company's mark and places.
    money::Format money{company::defaultMark(), money::kDefaultPlaces};
    QString taxReturnsLabel = QStringLiteral("GSTR-1 / GSTR-3B"); // the tax desk's chip
};

// Takes the snapshot again into `snapshot`, figure by figure; throws what a query raised.
void querySnapshot(Snapshot& snapshot, double lowStockLevel);

} // namespace dashboard
