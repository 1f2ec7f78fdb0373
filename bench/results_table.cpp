// The closing table of the benchmark run.
#include "results_table.h"

#include <cstdio>

namespace bench {

namespace {
std::vector<Entry>& entries() {
    static std::vector<Entry> all;
    return all;
}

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
} // namespace

void describe(const Entry& entry) {
    entries().push_back(entry);
}

void ResultsTable::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.run_type != Run::RT_Iteration || run.error_occurred)
            continue;
        const std::string& name = run.run_name.function_name;
        auto call = run.counters.find("posting_ms");
        if (call == run.counters.end())
            call = run.counters.find("call_ms");
        const auto floor = run.counters.find("floor_ms");
        if (call != run.counters.end() && floor != run.counters.end()) {
            // A posting or list run carries its own floor, timed by turns with it.
            m_ms[name] = call->second.value;
            for (const Entry& e : entries())
                if (e.name == name)
                    m_ms[e.floorOf] = floor->second.value;
            continue;
        }
        m_ms[name] = toMs(run.GetAdjustedRealTime(), run.time_unit);
    }
    ConsoleReporter::ReportRuns(runs);
}

int ResultsTable::print() const {
    int missed = 0;
    std::printf("\n%-76s %12s %10s %10s %8s  %s\n", "operation", "time (ms)", "target", "x floor", "target",
                "");
    std::printf("%s\n", std::string(127, '-').c_str());
    for (const Entry& e : entries()) {
        const auto it = m_ms.find(e.name);
        if (it == m_ms.end())
            continue;
        const double ms = it->second;
        char target[32] = "";
        char ratio[32] = "";
        char ratioTarget[32] = "";
        bool ok = true;
        bool judged = false;
        if (e.targetMs > 0) {
            std::snprintf(target, sizeof target, "%.0f ms", e.targetMs);
            ok = ok && ms <= e.targetMs;
            judged = true;
        }
        if (!e.floorOf.empty()) {
            const auto floor = m_ms.find(e.floorOf);
            if (floor != m_ms.end() && floor->second > 0) {
                const double r = ms / floor->second;
                std::snprintf(ratio, sizeof ratio, "%.2f", r);
                std::snprintf(ratioTarget, sizeof ratioTarget, "<= %gx", e.timesFloor);
                ok = ok && r <= e.timesFloor;
                judged = true;
            }
        }
        const char* verdict = !judged ? "" : ok ? "ok" : "MISSED";
        missed += judged && !ok ? 1 : 0;
        std::printf("%-76s %12.3f %10s %10s %8s  %s\n", e.name.c_str(), ms, target, ratio, ratioTarget,
                    verdict);
    }
    std::printf("\n%d target(s) missed\n", missed);
    return missed;
}

} // namespace bench
