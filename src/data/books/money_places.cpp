// The books' money places: one small read per writer call, so a change of the profile applies
// from the next posting on.
#include "data/books/money_places.h"

#include "base/errors.h"
#include "domain/money.h"
#include "domain/number_readers.h"

#include <cmath>

namespace books {

int moneyPlaces(sqlite::Database& db) {
    return money::placesOf(
        db.rawQueryFirst(QStringLiteral("SELECT decimal_places FROM company_profile ORDER BY id LIMIT 1"))
            .value(QStringLiteral("decimal_places")));
}

double keptAmount(double amount, int places) {
    if (std::isnan(amount))
        throw Refusal(QStringLiteral("An amount is not a number; nothing was posted."));
    if (!(std::fabs(amount) < numread::kLargestMagnitude))
        throw Refusal(numread::kTooLargeText);
    return money::round(amount, places);
}

} // namespace books
