// ExpensePosting: an "EXPENSES" voucher that debits the expense head and credits the cash or bank
// account that paid, in one transaction.
#pragma once

#include "data/sqlite/database.h"

#include <optional>

class ExpensePosting {
public:
    explicit ExpensePosting(sqlite::Database& db) : m_db(db) {}

    // Yields the number drawn. Without a voucher date the voucher is dated at the moment of posting.
    QString post(qint64 expenseAccountCode, const QString& narration, qint64 paymentAccountCode,
                 double amount, const std::optional<QString>& voucherDate);

private:
    sqlite::Database& m_db;
};
