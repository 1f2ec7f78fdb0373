// The receipts and payments of the large book: at the close of each day some customers pay their
// oldest open bills and some suppliers are paid theirs, through the settlement posting itself.
#pragma once

#include "data/sqlite/database.h"

#include <QDate>

#include <random>

namespace bench {

void addDaySettlements(sqlite::Database& db, const QDate& day, std::mt19937_64& random);

} // namespace bench
