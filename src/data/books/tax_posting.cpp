// The tax engine's posting member lives with the writer it posts through; the rest of the engine
// is pure and stays in the domain.
#include "data/books/journal.h"
#include "domain/tax_accounting_engine.h"

void TaxAccountingEngine::postTaxLiabilityBalances(int accountSign, qint64 headerId,
                                                   const TaxBreakdownResult& breakdown, sqlite::Database& txn,
                                                   double taxTotal) {
    books::appendLines(txn, headerId, books::taxLines(accountSign, breakdown, taxTotal));
}
