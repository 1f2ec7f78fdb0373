// Open bills for the receipt and payment tests, made by the postings that raise them (a counter
// sale on credit, a supplier's bill on credit), and the check that the open-bill register still
// agrees with the parties' balances after a settlement.
#pragma once

#include "data/sqlite/database.h"
#include "data/stores/settlement_store.h"

namespace testing_support {

// A tax-free credit sale of exactly `total` to the customer, dated at the clock's now; yields the
// invoice number, which is the bill's number. Makes a product of its own the first time.
QString creditSaleBill(sqlite::Database& db, qint64 customer, double total);
// A tax-free credit purchase of exactly `total` from the supplier under the bill number `billNo`.
void creditPurchaseBill(sqlite::Database& db, qint64 supplier, double total, const QString& billNo,
                        const QString& billDate = QStringLiteral("2026-12-10T00:00:00.000"));

// Each party's signed register total next to its balance, as "code|register|balance", for every
// customer and supplier whose two differ by more than half a minor unit; empty when all agree.
QStringList registerDisagreements(sqlite::Database& db);

// A grid row of the posting.
settlement::PostingRow fetchedRow(const QString& billNo, const QString& billDate, const QString& allocation,
                                  int side);
settlement::PostingRow manualRow(const QString& billNo, const QString& billDate, const QString& allocation,
                                 int side);

} // namespace testing_support
