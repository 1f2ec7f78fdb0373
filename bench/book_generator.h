// The large book the benchmarks read and post into: a trading year of 100,000 vouchers over
// 10,000 products and 2,000 parties, made through the data store's own postings (purchases,
// returns, expenses) and the billing store's sale commit. Generating it takes minutes, so the
// finished file is kept and reused.
#pragma once

#include <QString>

namespace sqlite {
class Database;
}

namespace bench {

struct BookShape {
    int products = 10000;
    int customers = 1000;
    int suppliers = 1000;
    int vouchers = 100000;
    int year = 2025;
};

// The path of the finished book for `shape` under `folder`, generating it first when it is not
// there yet. Prints its progress to stderr.
QString ensureBook(const QString& folder, const BookShape& shape);

// The quotation desk's 10,000 quotations of 1 to 10 lines, saved through its store
// (quotation_benchmarks.cpp).
void addQuotationsToBook(sqlite::Database& db, const BookShape& shape);

} // namespace bench
