// The financial reports on the large book: the whole journal summed per account and the three
// statements computed from it, as the screen does on opening and on REFRESH.
#include "bench_context.h"
#include "bench_timing.h"

#include "data/database_helper.h"
#include "data/stores/financial_statements_store.h"
#include "domain/financial_statement_lines.h"
#include "domain/financial_statements.h"

#include <benchmark/benchmark.h>

namespace bench {

namespace {

constexpr double kStatementsMs = 250.0;

} // namespace

void registerStatementBenchmarks(const BenchContext&) {
    addTimed("financial statements (whole book)", kStatementsMs, [] {
        DatabaseHelper& helper = DatabaseHelper::instance();
        const statements::StatementSettings settings = statements::readSettings(helper.getCompanyProfile());
        const QList<statements::AccountMovement> movements =
            FinancialStatementsStore(helper.database()).accountMovements();
        const statements::FinancialStatements s =
            statements::computeStatements(movements, settings.decimalPlaces);
        // What the tabs show, as the screen builds it after each load.
        const statements::TrialBalanceView trial = statements::trialBalanceView(s, settings);
        const QList<statements::StatementLine> profit = statements::profitAndLossLines(s, settings);
        const QList<statements::StatementLine> assets = statements::assetColumnLines(s, settings);
        const QList<statements::StatementLine> financing = statements::financingColumnLines(s, settings);
        benchmark::DoNotOptimize(trial.lines.data());
        benchmark::DoNotOptimize(profit.data());
        benchmark::DoNotOptimize(assets.data());
        benchmark::DoNotOptimize(financing.data());
        return std::size_t(movements.size());
    });
}

} // namespace bench
