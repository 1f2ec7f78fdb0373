// A read timed beside its floor: the bare statements of its SQL, run by turns with it so that
// whatever else the machine is doing weighs on both alike; each taken at its median.
#pragma once

#include "data/sqlite/database.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace bench {

struct BareRead {
    QString sql;
    sqlite::Args args;
};

// Times `call` (which yields the number of rows it read) against `targetMs` and against the bare
// statements `reads` yields, run one after another, which must read as many rows; `reads` is
// worked out when the row starts, from the book as it is then. The floor is printed as `floorName`.
void addBesideBareReads(const std::string& name, double targetMs, const std::string& floorName,
                        double timesFloor, int turns, std::function<std::size_t()> call,
                        std::function<std::vector<BareRead>()> reads);

} // namespace bench
