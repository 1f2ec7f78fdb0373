// The closing table of the benchmark run.
#include "results_table.h"

#include <cstdio>
#include <stdexcept>

namespace bench {

namespace {
// A function-local static holds every described row in the order described; print walks it, so the
// table keeps registration order.
std::vector<Entry>& entries() {
    static std::vector<Entry> all;
    return all;
}

// Converts a time in any unit of the benchmark library to milliseconds; the final return leaves
// any other unit unchanged.
double toMs(double value, benchmark::TimeUnit unit) {
    switch (unit) {
    case benchmark::kNanosecond:
        return value / 1e6;
    case benchmark::kMicrosecond:
        return value / 1e3;
    case benchmark::kMillisecond:
        return value;
    case benchmark::kSecond:
        return value * 1e3;
    }
    return value;
}

void printLine(const std::string& name, double ms, const char* target, const char* ratio,
               const char* ratioTarget, const char* verdict) {
    // The column widths match the header that print writes.
    std::printf("%-76s %12.3f %10s %10s %8s  %s\n", name.c_str(), ms, target, ratio, ratioTarget, verdict);
}
} // namespace

// Times are stored and looked up by name, so two rows with one name would share a single time;
// registration throws instead.
void describe(const Entry& entry) {
    for (const Entry& e : entries())
        if (e.name == entry.name)
            throw std::logic_error("two benchmark rows are named \"" + entry.name + "\"");
    entries().push_back(entry);
}

void ResultsTable::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // Only plain iteration runs that did not fail are taken, so aggregate and errored runs
        // leave no time.
        if (run.run_type != Run::RT_Iteration || run.error_occurred)
            continue;
        Times& times = m_times[run.run_name.function_name];
        // A run that keeps its own median says so; a posting or list run carries its floor too,
        // timed by turns with it.
        auto call = run.counters.end();
        // The first counter found, in the order posting_ms, call_ms, median_ms, gives the row's
        // time; a run with none of them falls back to its adjusted real time.
        for (const char* counter : {"posting_ms", "call_ms", "median_ms"})
            if (call == run.counters.end())
                call = run.counters.find(counter);
        const auto floor = run.counters.find("floor_ms");
        times.ms =
            call != run.counters.end() ? call->second.value : toMs(run.GetAdjustedRealTime(), run.time_unit);
        if (floor != run.counters.end())
            times.floorMs = floor->second.value;
    }
    // Passes the runs on to the console reporter, so the library's usual lines still print.
    ConsoleReporter::ReportRuns(runs);
}

int ResultsTable::print() const {
    int missed = 0;
    std::printf("\n%-76s %12s %10s %10s %8s  %s\n", "operation", "time (ms)", "target", "x floor", "target",
                "");
    std::printf("%s\n", std::string(127, '-').c_str());
    for (const Entry& e : entries()) {
        const auto it = m_times.find(e.name);
        // A described row that never ran, for example one filtered out, is left off the table.
        if (it == m_times.end())
            continue;
        const Times& t = it->second;
        char target[32] = "";
        char ratio[32] = "";
        char ratioTarget[32] = "";
        bool ok = true;
        bool judged = false;
        // A target of zero or less means the row is judged only against its floor, if it has one.
        if (e.targetMs > 0) {
            std::snprintf(target, sizeof target, "%.0f ms", e.targetMs);
            ok = ok && t.ms <= e.targetMs;
            judged = true;
        }
        // A row is floored only if its floor was named and timed above zero, which also keeps the
        // division from being by zero. For example, 120 ms over a 50 ms floor gives 2.40, which
        // misses a 2x target.
        const bool floored = !e.floorName.empty() && t.floorMs > 0;
        if (floored) {
            const double r = t.ms / t.floorMs;
            std::snprintf(ratio, sizeof ratio, "%.2f", r);
            std::snprintf(ratioTarget, sizeof ratioTarget, "<= %gx", e.timesFloor);
            ok = ok && r <= e.timesFloor;
            judged = true;
        }
        // Rows with neither a target nor a floor are printed without a verdict and are never
        // counted as missed.
        missed += judged && !ok ? 1 : 0;
        printLine(e.name, t.ms, target, ratio, ratioTarget, !judged ? "" : ok ? "ok" : "MISSED");
        // The floor's own time is printed as a row of its own under the row it belongs to.
        if (floored)
            printLine(e.floorName, t.floorMs, "", "", "", "");
    }
    std::printf("\n%d target(s) missed\n", missed);
    return missed;
}

} // namespace bench
