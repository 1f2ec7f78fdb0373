// The one table the benchmark run ends with: each operation's time per call, its target, and for
// a posting or a whole-book list its cost against its floor.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

struct Entry {
    std::string name;
    double targetMs = 0.0;   // 0: no target of its own (a floor, or a posting held to its floor only)
    std::string floorOf;     // for a posting or a list: the name of its floor row
    double timesFloor = 3.0; // how many times its floor it may take
};

// Remembers what each benchmark is, in registration order.
void describe(const Entry& entry);

// Passes every run on to the console as usual and keeps its time for the table.
class ResultsTable : public benchmark::ConsoleReporter {
public:
    ResultsTable() : benchmark::ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override;
    // Prints the table to stdout; yields the number of targets missed.
    int print() const;

private:
    std::map<std::string, double> m_ms;
};

} // namespace bench
