// How the benchmarks time what they run: a call against its target in milliseconds, or an
// operation beside its floor (a bare transaction writing as many rows), the two by turns.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace bench {

// The middle of the values (the upper middle of an even count); 0 for none.
double median(std::vector<double> values);

// Times `call` (which yields the number of rows it read) against `targetMs`.
void addTimed(const std::string& name, double targetMs, std::function<std::size_t()> call);

// What a row that writes times, made when the row starts, on the row's own copy of the book:
// `post` and `floor` by turns; `prepare` and `prepareFloor`, when given, run untimed before each
// turn of `post` and of `floor`. `rows`, when not negative, is how many rows each of the two must
// change (checked once, before the timing): a floor that writes other rows than its operation
// makes the ratio mean nothing.
struct WritingTurns {
    std::function<void()> post;
    std::function<void()> floor;
    long long rows = -1;
    std::function<void()> prepare;
    std::function<void()> prepareFloor;
};

// Times a row that writes beside its floor, `iterations` turns each, each taken at its median, so
// that whatever else the machine's disk is doing weighs on both alike. `make` runs on the row's
// own copy of the book. `synced` false runs both without waiting for the disk (PRAGMA
// synchronous = OFF), which leaves what the operation itself reads and computes beside what the
// floor writes. The floor is the row's own, printed under `floorName`.
void addWritingPair(const std::string& name, const std::string& floorName, std::function<WritingTurns()> make,
                    bool synced, int iterations = 120, double timesFloor = 3.0);

// Times a row that writes against `targetMs`, `iterations` calls on the row's own copy of the book;
// `make` runs there first and yields the call (which yields the number of rows it changed).
void addWritingTimed(const std::string& name, double targetMs,
                     std::function<std::function<std::size_t()>()> make, int iterations);

// Runs `post` and `floor` once each and throws unless each changed `rows` rows, as SQLite counts
// them.
void requireSameRows(const std::string& name, const std::function<void()>& post,
                     const std::function<void()>& floor, long long rows);

} // namespace bench
