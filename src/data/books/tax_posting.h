// The booking of a tax split to accounts 2001 to 2004 under a voucher already written.
#pragma once

#include "data/sqlite/database.h"
#include "domain/tax_accounting_engine.h"

namespace books {

// One journal line per part above zero, on `txn` (inside the caller's transaction), each moving
// its account's running balance by part x accountSign (B2); the lines land together or not at
// all. Nothing is written when the tax total is zero or less.
void postTaxLiabilityBalances(int accountSign, qint64 headerId, const TaxBreakdownResult& breakdown,
                              sqlite::Database& txn, double taxTotal);

} // namespace books
