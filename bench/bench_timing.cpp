// The benchmarks' timing.
#include "bench_timing.h"

#include "book_copies.h"
#include "results_table.h"

#include "data/database_helper.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

namespace bench {

// Takes the values by copy, so sorting leaves the caller's vector untouched. Index size/2 picks
// the upper middle: [1,2,3,4] sorts and yields values[2] = 3, and [5,1,3] yields 3.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

namespace {

// The rows one call of `post` changes, as SQLite counts them.
long long rowsWrittenBy(const std::function<void()>& post) {
    // The connection is looked up at each call, so it is whichever copy the store is on right now.
    // The count is the rise in SQLite's running total of changed rows across the call.
    sqlite3* handle = DatabaseHelper::instance().database().handle();
    const long long before = sqlite3_total_changes64(handle);
    post();
    return sqlite3_total_changes64(handle) - before;
}

// Gives the elapsed time as fractional milliseconds, so sub-millisecond turns are not rounded to
// zero.
double msSince(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Runs `body` on the row's own copy; a failure skips the row with its message instead of ending
// the run.
void onOwnCopyOrSkip(benchmark::State& state, const std::function<void()>& body) {
    // onOwnCopy has already put the store back on the reading copy by the time the exception
    // arrives here. Only the row is marked skipped, and the run goes on.
    try {
        onOwnCopy(body);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

// Each turn times post from t0 to t1 and floor from t2 to t3. prepareFloor runs between t1 and t2,
// so neither span includes it.
void timeTurns(benchmark::State& state, const WritingTurns& turns, bool synced) {
    // The copy is thrown away after the row, so its durability is never set back.
    if (!synced)
        DatabaseHelper::instance().database().execute(QStringLiteral("PRAGMA synchronous = OFF"));
    std::vector<double> posting, bare;
    for (auto _ : state) {
        // Pausing keeps prepare out of the library's timer. The row's reported time is set
        // manually further down anyway.
        state.PauseTiming();
        if (turns.prepare)
            turns.prepare();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        turns.post();
        const auto t1 = std::chrono::steady_clock::now();
        if (turns.prepareFloor)
            turns.prepareFloor();
        const auto t2 = std::chrono::steady_clock::now();
        turns.floor();
        const auto t3 = std::chrono::steady_clock::now();
        posting.push_back(msSince(t0, t1));
        bare.push_back(msSince(t2, t3));
        // The benchmark library is told only the posting time, in seconds. The floor's time
        // reaches the output solely through the floor_ms counter.
        state.SetIterationTime(msSince(t0, t1) / 1000.0);
    }
    // Medians rather than means, so a turn stalled by outside disk activity does not pull either
    // figure.
    state.counters["posting_ms"] = median(posting);
    state.counters["floor_ms"] = median(bare);
}

} // namespace

// Records the row with describe, then registers it. `rows` keeps the count from the last call
// only, and that count is reported as the rows counter. Wall-clock time is used.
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

// The lambda captures by value because it runs long after registration. `make` runs inside the
// row's own copy, so whatever it writes while setting up is gone when the row ends.
void addWritingPair(const std::string& name, const std::string& floorName, std::function<WritingTurns()> make,
                    bool synced, int iterations, double timesFloor) {
    describe({name, 0.0, floorName, timesFloor});
    benchmark::RegisterBenchmark(name.c_str(),
                                 [name, make, synced](benchmark::State& state) {
                                     onOwnCopyOrSkip(state, [&] {
                                         const WritingTurns turns = make();
                                         // When a row plan is given, the check runs post and floor
                                         // once each before timing starts. Their rows stay in the
                                         // copy the timed turns then use.
                                         if (turns.rows >= 0)
                                             requireSameRows(name, turns.post, turns.floor, turns.rows);
                                         timeTurns(state, turns, synced);
                                     });
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(iterations);
}

// `make` runs on the row's own copy once per run of the row. The call it yields is then invoked
// `iterations` times, and its last row count is reported.
void addWritingTimed(const std::string& name, double targetMs,
                     std::function<std::function<std::size_t()>()> make, int iterations) {
    describe({name, targetMs, {}});
    benchmark::RegisterBenchmark(name.c_str(),
                                 [make](benchmark::State& state) {
                                     onOwnCopyOrSkip(state, [&] {
                                         const std::function<std::size_t()> call = make();
                                         std::size_t rows = 0;
                                         for (auto _ : state)
                                             benchmark::DoNotOptimize(rows = call());
                                         state.counters["rows"] = double(rows);
                                     });
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(iterations);
}

// Post runs first and floor second. Each must change exactly `rows` rows; for example, 21, 21
// against a plan of 21 passes. Any mismatch throws with all three counts.
void requireSameRows(const std::string& name, const std::function<void()>& post,
                     const std::function<void()>& floor, long long rows) {
    const long long posted = rowsWrittenBy(post);
    const long long floored = rowsWrittenBy(floor);
    if (posted != rows || floored != rows)
        throw std::runtime_error(name + ": rows written " + std::to_string(posted) + ", floor " +
                                 std::to_string(floored) + ", plan " + std::to_string(rows));
}

} // namespace bench
