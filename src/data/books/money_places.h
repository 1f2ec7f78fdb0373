// The decimal places the books keep money in, read from the company's profile (B7 of books.h).
#pragma once

#include "data/sqlite/database.h"

namespace books {

// The profile's decimal_places (2 when there is no profile or it holds none).
int moneyPlaces(sqlite::Database& db);

} // namespace books
