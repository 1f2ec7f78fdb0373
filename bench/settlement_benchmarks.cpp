// The receipt and payment screens on the large book: FETCH BILLS of the busiest customer into the
// grid's model, one voucher's slip, each screen's past vouchers into its list, and a receipt over
// two bills beside its floor.
#include "bench_context.h"
#include "bench_timing.h"
#include "book_copies.h"
#include "floors.h"

#include "data/database_helper.h"
#include "data/stores/settlement_store.h"
#include "presentation/settlement/allocation_grid_model.h"
#include "presentation/widgets/row_set_model.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace bench {

namespace {

// Targets in milliseconds for addTimed: 20 for a fetch by one key, 250 for a list over the whole
// book.
constexpr double kOneKeyMs = 20.0;
constexpr double kListMs = 250.0;

} // namespace

// The slip voucher is looked up once here, at registration; each timed call opens its own
// SettlementStore over book().
void registerSettlementBenchmarks(const BenchContext& ctx) {
    sqlite::Database& db = book();
    addTimed("SettlementStore::openBills into the grid model (FETCH BILLS, busiest customer)", kOneKeyMs,
             [customer = ctx.busiestCustomer] {
                 // A fresh grid each call, so every turn times the fetched bills laid into an
                 // empty model; its row count is the call's result.
                 AllocationGridModel grid(settlement::Kind::Receipt);
                 grid.setFetchedBills(SettlementStore(book()).openBills(customer, 2));
                 return std::size_t(grid.rowCount());
             });
    // Skips the first 500 clearing vouchers in id order and takes the next, so the slip comes from
    // settled history deep in the book.
    const qint64 slipVoucher =
        db.rawQueryFirst(
              QStringLiteral("SELECT clearing_voucher_id AS id FROM party_outstanding_ledger WHERE "
                             "clearing_voucher_id IS NOT NULL ORDER BY id LIMIT 1 OFFSET 500"))
            .value("id")
            .toLongLong();
    addTimed("SettlementStore::knockOffsOf (one detail slip)", kOneKeyMs,
             [slipVoucher] { return std::size_t(SettlementStore(book()).knockOffsOf(slipVoucher).size()); });
    // One row per kind; the lambda captures the kind by value, so each row lists only its own
    // vouchers.
    for (const auto kind : {settlement::Kind::Receipt, settlement::Kind::Payment}) {
        const bool receipt = kind == settlement::Kind::Receipt;
        addTimed(std::string("SettlementStore::pastVouchers into the history list (") +
                     (receipt ? "receipts" : "payments") + ", whole book)",
                 kListMs, [kind] {
                     // A list with a single column is enough to time the rows being set into a
                     // model.
                     RowSetModel list(
                         {RowSetColumn(QStringLiteral("VOUCHER"), QStringLiteral("voucher_number"))});
                     list.setRows(SettlementStore(book()).pastVouchers(kind));
                     return std::size_t(list.rowCount());
                 });
    }

    // A receipt of 100.00 over two bills of the busiest customer each call.
    auto post = [customer = ctx.busiestCustomer] {
        // Each call posts one more receipt, so the book grows over the run; the two allocations,
        // 60.00 and 40.00, add up to the amount of 100.00.
        SettlementStore(book()).postSettlement(
            {.kind = settlement::Kind::Receipt,
             .partyCode = customer,
             .cashOrBankCode = 1001,
             .amount = 100.0,
             .narration = QStringLiteral("Bench receipt"),
             .voucherDate = QStringLiteral("2025-12-31T18:00:00.000"),
             .rows = {
                 {.manual = true, .allocationText = "60.00", .side = -1, .billNo = "BENCH-1", .billDate = ""},
                 {.manual = true,
                  .allocationText = "40.00",
                  .side = -1,
                  .billNo = "BENCH-2",
                  .billDate = ""}}});
    };
    // The rows one posting is counted to write, from which addBesideFloor sets this row's floor.
    RowPlan plan;
    plan.sequenceUpdates = 1;
    plan.headers = 1;
    plan.lines = 2;
    plan.balanceUpdates = 2;
    plan.openBills = 2;
    // A posting has no target of its own: it is held to its floor, timed by turns with it in the
    // same run.
    addBesideFloor(
        "SettlementStore::postSettlement (receipt over two bills)",
        [post] { return std::function<void()>(post); }, ctx.products, plan);
}

} // namespace bench
