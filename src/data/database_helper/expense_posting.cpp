// The expense posting: an "EXPENSES" voucher that debits the expense head and credits the cash or
// bank account that paid, with both running balances, in one transaction.
#include "data/database_helper/expense_posting.h"

#include "data/books/books.h"
#include "data/database_helper/posting_support.h"

using sqlite::Database;

QString ExpensePosting::post(qint64 expenseAccountCode, const QString& narration, qint64 paymentAccountCode,
                             double amount, const std::optional<QString>& voucherDate) {
    const double kept = books::voucherAmount(m_db, amount);
    return sqlite::inTransaction(m_db, [&] {
        const QString number = books::drawNumber(m_db, books::sequences::kExpenses);
        // A blank date is no date: the voucher would drop out of every dated report.
        const QString date =
            voucherDate && !voucherDate->trimmed().isEmpty() ? *voucherDate : posting::nowText();
        const QString text = narration.trimmed();
        books::Voucher(number, date, books::voucher_types::kExpenses,
                       text.isEmpty() ? QStringLiteral("General Overhead Expense Payment") : text)
            .debit(expenseAccountCode, kept)
            .credit(paymentAccountCode, kept)
            .post(m_db);
        return number;
    });
}
