// How the benchmarks time what they run: a call against its target in milliseconds, or an
// operation beside its floor (a bare transaction writing as many rows), the two by turns.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace bench {

// Times `call` (which yields the number of rows it read) against `targetMs`.
void addTimed(const std::string& name, double targetMs, std::function<std::size_t()> call);

// Times `post` and `floor` by turns, `iterations` times each, and takes each at its median, so
// that whatever else the machine's disk is doing weighs on both alike. `synced` false runs both
// without waiting for the disk (PRAGMA synchronous = OFF), which leaves what the operation itself
// reads and computes beside what the floor writes. `prepare`, when given, runs before each turn
// of `post`, untimed.
void addPair(const std::string& name, const std::string& floorName, const std::function<void()>& post,
             const std::function<void()>& floor, bool synced, int iterations = 120,
             const std::function<void()>& prepare = {});

// Runs `post` and `floor` once each and throws unless each changed `rows` rows, as SQLite counts
// them: a floor that writes other rows than its operation makes the ratio mean nothing.
void requireSameRows(const std::string& name, const std::function<void()>& post,
                     const std::function<void()>& floor, long long rows);

} // namespace bench
