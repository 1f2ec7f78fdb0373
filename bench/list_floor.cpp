// Reads beside their bare statements.
#include "list_floor.h"

#include "bare_statement.h"
#include "bench_timing.h"
#include "book_copies.h"
#include "results_table.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace bench {

// Only the call's time drives the benchmark's own timing; the bare statements run in the same turn
// right after it, so a busy machine weighs on both alike.
void addBesideBareReads(const std::string& name, double targetMs, const std::string& floorName,
                        double timesFloor, int turns, std::function<std::size_t()> call,
                        std::function<std::vector<BareRead>()> reads) {
    describe({name, targetMs, floorName, timesFloor});
    benchmark::RegisterBenchmark(
        name.c_str(),
        [call, reads](benchmark::State& state) {
            // The reads are worked out inside the benchmark body, when the row starts, so their
            // SQL and args match the book as it is then, not at registration. Each statement
            // object is built once here, before the timed loop.
            const std::vector<BareRead> bareReads = reads();
            std::vector<std::unique_ptr<BareStatement>> bare;
            for (const BareRead& r : bareReads)
                bare.push_back(std::make_unique<BareStatement>(book().handle(), r.sql));
            std::vector<double> calls, floors;
            std::size_t rows = 0, bareRows = 0;
            for (auto _ : state) {
                const auto t0 = std::chrono::steady_clock::now();
                rows = call();
                const auto t1 = std::chrono::steady_clock::now();
                // Reset each turn so the sum compared after the loop is the last turn's alone,
                // like `rows`, which each turn overwrites.
                bareRows = 0;
                for (std::size_t i = 0; i < bare.size(); ++i)
                    bareRows += bare[i]->run(bareReads[i].args);
                const auto t2 = std::chrono::steady_clock::now();
                const double callMs = std::chrono::duration<double, std::milli>(t1 - t0).count();
                calls.push_back(callMs);
                floors.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
                // SetIterationTime takes seconds, so the call's milliseconds are divided by 1000;
                // the floor's time is kept apart and never enters the benchmark's timing.
                state.SetIterationTime(callMs / 1000.0);
            }
            // Compares the last turn's counts: a read yielding 120 rows whose bare statements sum
            // to 118 marks the row as an error.
            if (rows != bareRows)
                state.SkipWithError(("the read and its bare statements differ in rows: " +
                                     std::to_string(rows) + " " + std::to_string(bareRows))
                                        .c_str());
            state.counters["rows"] = double(rows);
            // Medians rather than means, so a few turns slowed by other work on the machine do not
            // move the reading.
            state.counters["call_ms"] = median(calls);
            state.counters["floor_ms"] = median(floors);
        })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(turns);
}

} // namespace bench
