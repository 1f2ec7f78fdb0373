// A check of the benchmark book's money: what a plain-text ledger tool would compute from an
// export of the journal lines, against what the program's statements read.
#pragma once

#include "data/sqlite/database.h"

namespace bench {

struct BookMoney {
    qint64 fractionalLines = 0; // journal amounts with digits below the minor unit
    qint64 accountsOff = 0;     // accounts whose summed lines differ from their rounded lines
    qint64 accounts = 0;
};

BookMoney checkBookMoney(sqlite::Database& db, int places);

} // namespace bench
