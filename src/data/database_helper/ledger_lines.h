// How the ledger statement reads the lines of a range: which of its two statements, with which
// arguments (queries_ledger.cpp explains the choice). The benchmarks time the same statement bare.
#pragma once

#include "data/report_types.h"

namespace ledger_lines {

struct Read {
    QString sql;
    sqlite::Args args;
};

Read readFor(sqlite::Database& db, qint64 account, const DayRange& days);

} // namespace ledger_lines
