// The decimal places the books keep money in, read from the company's profile, and the largest
// amount they keep (B7 of books.h).
#pragma once

#include "data/sqlite/database.h"
#include "domain/minor_units.h"

namespace books {

// The profile's decimal_places (2 when there is no profile or it holds none). A posting reads it
// once, before it writes, and hands it to every writer call it makes.
int moneyPlaces(sqlite::Database& db);

// B7: `amount` as the books keep it, in whole minor units at `places`. Refuses (Refusal) an amount
// that is not a number, and one beyond money::largestMinor(places) ("Amount is too large.").
money::Money keptAmount(double amount, int places);
// Refuses an amount beyond money::largestMinor(places) ("Amount is too large.").
void requireFits(money::Money amount, int places);

} // namespace books
