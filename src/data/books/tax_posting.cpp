// The tax split's lines, written through the journal writer beside the rest of a posting.
#include "data/books/tax_posting.h"

#include "data/books/journal.h"

namespace books {

void postTaxLiabilityBalances(int accountSign, qint64 headerId, const TaxBreakdownResult& breakdown,
                              sqlite::Database& txn, double taxTotal) {
    appendLines(txn, headerId, taxLines(accountSign, breakdown, taxTotal));
}

} // namespace books
