// The books' money places: one small read per writer call, so a change of the profile applies
// from the next posting on.
#include "data/books/money_places.h"

#include "domain/money.h"

namespace books {

int moneyPlaces(sqlite::Database& db) {
    return money::placesOf(
        db.rawQueryFirst(QStringLiteral("SELECT decimal_places FROM company_profile ORDER BY id LIMIT 1"))
            .value(QStringLiteral("decimal_places")));
}

} // namespace books
