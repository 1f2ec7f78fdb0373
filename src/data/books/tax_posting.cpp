// The tax split's lines, written through the journal writer beside the rest of a posting.
#include "data/books/tax_posting.h"

#include "data/books/journal.h"
#include "data/books/money_places.h"
#include "domain/book_figures.h"

namespace books {

void postTaxLiabilityBalances(int accountSign, qint64 headerId, const TaxBreakdownResult& breakdown,
                              sqlite::Database& txn, double taxTotal) {
    // A NaN total goes on; a NaN part comes to no minor units and writes no line.
    if (taxTotal <= 0.0)
        return;
    const int places = moneyPlaces(txn);
    appendLines(txn, places, headerId, taxLines(accountSign, TaxHeads::of(breakdown, places)));
}

} // namespace books
