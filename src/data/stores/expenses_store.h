// The expense posting and the expense booking screen's own read: every expense voucher with its
// amount and its two accounts.
#pragma once

#include "data/sqlite/database.h"

#include <optional>

// An expense paid out of a cash or bank account.
struct ExpenseRequest {
    qint64 expenseAccountCode = 0; // the head debited
    QString narration;             // "General Overhead Expense Payment" when blank
    qint64 paymentAccountCode = 0; // the account that pays
    double amount = 0.0;
    std::optional<QString> voucherDate; // the moment of posting when none or blank
};

class ExpensesStore {
public:
    explicit ExpensesStore(sqlite::Database& db) : m_db(db) {}

    // An "EXPENSES" voucher debiting the head and crediting the paying account, numbered from the
    // "EXPENSES" sequence, in one transaction. Yields the number drawn.
    QString post(const ExpenseRequest& request);

    // Every "EXPENSES" voucher by date, newest first (the later id first on one moment): id,
    // voucher_number, voucher_date, narration, total_amount (the debit side), expense_code (a
    // debited account) and asset_code (a credited account).
    sqlite::RowSet expenseHistory();

private:
    sqlite::Database& m_db;
};
