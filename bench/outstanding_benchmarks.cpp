// The outstanding statement on the large book: the busiest customer's and the busiest supplier's
// lines with their register lookups, the running balance and the ageing, as a pick on the screen
// runs them.
#include "bench_context.h"
#include "bench_timing.h"

#include "data/database_helper.h"
#include "data/stores/outstanding_store.h"
#include "domain/outstanding_statement.h"
#include "platform/platform.h"

#include <benchmark/benchmark.h>

namespace bench {

namespace {

constexpr double kStatementMs = 20.0;

// The party of the code range with the most journal lines.
qint64 busiestIn(sqlite::Database& db, qint64 first, qint64 last) {
    return db
        .rawQueryFirst(
            "SELECT account_code, COUNT(*) AS n FROM voucher_lines WHERE account_code BETWEEN ? AND ? "
            "GROUP BY account_code ORDER BY n DESC LIMIT 1",
            {first, last})
        .value("account_code")
        .toLongLong();
}

void addStatement(const char* name, qint64 code, bool supplier) {
    addTimed(name, kStatementMs, [code, supplier] {
        OutstandingStore store(DatabaseHelper::instance().database());
        const QList<outstanding::StatementEntry> entries = store.statementEntries(code);
        const outstanding::PartyStatement s = outstanding::buildStatement(
            entries, store.openBills(code, 2), supplier, 2, platform::clock().now());
        benchmark::DoNotOptimize(s.aging.total());
        return std::size_t(s.rows.size());
    });
}

} // namespace

void registerOutstandingBenchmarks(const BenchContext& ctx) {
    sqlite::Database& db = DatabaseHelper::instance().database();
    addStatement("outstanding statement (busiest customer)", ctx.busiestCustomer, false);
    addStatement("outstanding statement (busiest supplier)", busiestIn(db, 200000, 299999), true);
}

} // namespace bench
