// The books' money places and their bound.
#include "data/books/money_places.h"

#include "base/errors.h"
#include "domain/number_readers.h"

#include <cmath>

namespace books {

// Only the lowest-id profile row is read, so several profile rows still give one answer.
int moneyPlaces(sqlite::Database& db) {
    return money::placesOf(
        db.rawQueryFirst(QStringLiteral("SELECT decimal_places FROM company_profile ORDER BY id LIMIT 1"))
            .value(QStringLiteral("decimal_places")));
}

void requireFits(money::Money amount, int places) {
    if (!amount.fits(places))
        throw Refusal(numread::kTooLargeText);
}

money::Money keptAmount(double amount, int places) {
    // NaN is tested first because std::isfinite is false for NaN as well; only an infinity reaches
    // the "too large" refusal.
    if (std::isnan(amount))
        throw Refusal(QStringLiteral("An amount is not a number; nothing was posted."));
    if (!std::isfinite(amount))
        throw Refusal(numread::kTooLargeText);
    const money::Money kept = money::Money::of(amount, places);
    // The bound is checked on the value after it becomes whole minor units at `places`.
    requireFits(kept, places);
    return kept;
}

} // namespace books
