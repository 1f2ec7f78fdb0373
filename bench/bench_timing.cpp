// The benchmarks' timing.
#include "bench_timing.h"

#include "results_table.h"

#include "data/database_helper.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

namespace bench {

namespace {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// The rows one call of `post` changes, as SQLite counts them.
long long rowsWrittenBy(const std::function<void()>& post) {
    sqlite3* handle = DatabaseHelper::instance().database().handle();
    const long long before = sqlite3_total_changes64(handle);
    post();
    return sqlite3_total_changes64(handle) - before;
}

double msSince(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

} // namespace

void addTimed(const std::string& name, double targetMs, std::function<std::size_t()> call) {
    describe({name, targetMs, {}});
    benchmark::RegisterBenchmark(name.c_str(),
                                 [call](benchmark::State& state) {
                                     std::size_t rows = 0;
                                     for (auto _ : state)
                                         benchmark::DoNotOptimize(rows = call());
                                     state.counters["rows"] = double(rows);
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

void addPair(const std::string& name, const std::string& floorName, const std::function<void()>& post,
             const std::function<void()>& floor, bool synced, int iterations,
             const std::function<void()>& prepare) {
    describe({name, 0.0, floorName});
    describe({floorName, 0.0, {}});
    benchmark::RegisterBenchmark(
        name.c_str(),
        [post, floor, synced, prepare](benchmark::State& state) {
            sqlite::Database& db = DatabaseHelper::instance().database();
            const qint64 before = db.rawQueryFirst("PRAGMA synchronous").value("synchronous").toLongLong();
            if (!synced)
                db.execute("PRAGMA synchronous = OFF");
            std::vector<double> posting, bare;
            for (auto _ : state) {
                if (prepare) {
                    state.PauseTiming();
                    prepare();
                    state.ResumeTiming();
                }
                const auto t0 = std::chrono::steady_clock::now();
                post();
                const auto t1 = std::chrono::steady_clock::now();
                floor();
                const auto t2 = std::chrono::steady_clock::now();
                posting.push_back(msSince(t0, t1));
                bare.push_back(msSince(t1, t2));
                state.SetIterationTime(msSince(t0, t1) / 1000.0);
            }
            db.execute(QStringLiteral("PRAGMA synchronous = %1").arg(before));
            state.counters["posting_ms"] = median(posting);
            state.counters["floor_ms"] = median(bare);
        })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(iterations);
}

void requireSameRows(const std::string& name, const std::function<void()>& post,
                     const std::function<void()>& floor, long long rows) {
    const long long posted = rowsWrittenBy(post);
    const long long floored = rowsWrittenBy(floor);
    if (posted != rows || floored != rows)
        throw std::runtime_error(name + ": rows written " + std::to_string(posted) + ", floor " +
                                 std::to_string(floored) + ", plan " + std::to_string(rows));
}

} // namespace bench
