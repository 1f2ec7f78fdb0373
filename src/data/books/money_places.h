// The decimal places the books keep money in, read from the company's profile, and the largest
// amount they keep (B7 of books.h).
#pragma once

#include "data/sqlite/database.h"

namespace books {

// The profile's decimal_places (2 when there is no profile or it holds none).
int moneyPlaces(sqlite::Database& db);

// B7: `amount` as the books keep it, in whole minor units at `places`. Refuses (Refusal, "Amount
// is too large.") an amount of 10^13 or more, beyond which a double no longer holds every minor
// unit, and one that is not a number.
double keptAmount(double amount, int places);

} // namespace books
