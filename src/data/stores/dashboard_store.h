// The dashboard's own statements: the four snapshot sums and the low-stock list, read straight from
// what the postings keep.
#pragma once

#include "data/sqlite/database.h"

#include <QDate>

class DashboardStore {
public:
    explicit DashboardStore(sqlite::Database& db) : m_db(db) {}

    // The totals of the day's "OUTWARD" stock documents (midnight to the next midnight).
    double todaySales(const QDate& today);
    // The summed balances of the "CASH" and "BANK" accounts.
    double cashAndBankBalance();
    // The summed balances of the accounts of one type ("CUSTOMER", "SUPPLIER"), sign kept.
    double accountTypeBalance(const QString& accountType);
    // Every product with `level` or fewer on hand, by name.
    sqlite::RowSet lowStockProducts(double level);
    // Its statement, with the level as its one argument.
    static const QString& lowStockSql();

private:
    sqlite::Database& m_db;
};
