// The expense booking screen's own read: every expense voucher with its amount and its two
// accounts. The posting itself is the data store's (DatabaseHelper::executeExpensePayment).
#pragma once

#include "data/sqlite/database.h"

class ExpensesStore {
public:
    explicit ExpensesStore(sqlite::Database& db) : m_db(db) {}

    // Every "EXPENSES" voucher by date, newest first (the later id first on one moment): id,
    // voucher_number, voucher_date, narration, total_amount (the debit side), expense_code (a
    // debited account) and asset_code (a credited account).
    sqlite::RowSet expenseHistory();

private:
    sqlite::Database& m_db;
};
