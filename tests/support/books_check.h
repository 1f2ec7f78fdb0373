// The books check every posting test runs after it posts: vouchers balance, running balances and
// stock agree with what the journal and the stock documents say, and no line points at nothing.
#pragma once

#include "data/sqlite/database.h"

#include <QMap>
#include <QStringList>

namespace testing_support {

// Stock that products hold without any stock document (fixture products made with a stock and
// no opening voucher): product id -> stock minus its movements at the moment it was taken.
struct StockBaseline {
    QMap<qint64, double> stockWithoutMovements;
};
StockBaseline takeStockBaseline(sqlite::Database& db);

// Every disagreement, one text each; empty when the books hold together:
// 1. every voucher's signed lines sum to zero, exactly in minor units at the company's places;
// 2. every line's account and header exist, and every stock line's document exists;
// 3. each account's current_balance is its base plus its signed lines, exactly in minor units at
//    the company's places, and a whole minor unit itself; the base being the opening_balance a
//    head may carry without a voucher (a party's opening is a voucher, so a party's base is 0);
// 4. each product's stock_quantity is its baseline plus its signed movements;
// 5. no voucher counter stands behind a number its documents carry (B4);
// 6. each open bill has the voucher that raised it, and a knock-off the one that settled it (B5).
QStringList booksProblems(sqlite::Database& db, const StockBaseline& baseline = {});

// gtest form of booksProblems: one failure listing every problem.
void expectBooksBalance(sqlite::Database& db, const StockBaseline& baseline = {});

} // namespace testing_support
