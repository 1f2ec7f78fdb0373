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
    double targetMs = 0.0; // 0: no target of its own (a posting held to its floor only)
    // The row's own floor, timed by turns with it in the same run: the name it is printed under
    // (empty for a row without one). A floor belongs to its row alone, whatever it is called.
    std::string floorName;
    double timesFloor = 3.0; // how many times its floor it may take
};

// Remembers what each benchmark is, in registration order. Throws on a second row of a name
// already taken: the table could not tell the two rows' times apart.
void describe(const Entry& entry);

// Passes every run on to the console as usual and keeps its time for the table.
class ResultsTable : public benchmark::ConsoleReporter {
public:
    ResultsTable() : benchmark::ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override;
    // Prints the table to stdout; yields the number of targets missed.
    int print() const;

private:
    struct Times {
        double ms = 0.0;
        double floorMs = -1.0; // below 0 when the run timed no floor
    };
    std::map<std::string, Times> m_times;
};

} // namespace bench
