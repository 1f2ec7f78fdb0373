// The expense posting, written through the books writer, and the history read straight from the
// journal.
#include "data/stores/expenses_store.h"

#include "data/books/books.h"
#include "data/shared/posting_support.h"

// Works out the amount once, then draws the number and posts the voucher inside one transaction,
// so a refused voucher also leaves the sequence as it was.
QString ExpensesStore::post(const ExpenseRequest& r) {
    const int places = books::moneyPlaces(m_db);
    // The same rounded amount feeds both the debit and the credit, so the two lines always balance
    // at the company's places.
    const money::Money amount = books::voucherAmount(r.amount, places);
    return sqlite::inTransaction(m_db, [&] {
        const QString number = books::drawNumber(m_db, books::sequences::kExpenses);
        // A blank date is no date: the voucher would drop out of every dated report.
        const QString date =
            r.voucherDate && !r.voucherDate->trimmed().isEmpty() ? *r.voucherDate : posting::nowText();
        // Narration that is only whitespace counts as blank and takes the default text.
        const QString text = r.narration.trimmed();
        books::Voucher(number, date, books::voucher_types::kExpenses,
                       text.isEmpty() ? QStringLiteral("General Overhead Expense Payment") : text)
            .debit(r.expenseAccountCode, amount)
            .credit(r.paymentAccountCode, amount)
            .post(m_db, places);
        // The lambda's result is what inTransaction hands back, and so what post() yields.
        return number;
    });
}

sqlite::RowSet ExpensesStore::expenseHistory() {
    // One row per voucher header. Where a voucher has several lines on a side, LIMIT 1 shows only
    // one of their accounts.
    return m_db.rawQuery(QStringLiteral(
        "SELECT h.id, h.voucher_number, h.voucher_date, h.narration, "
        "(SELECT ABS(SUM(amount)) FROM voucher_lines WHERE header_id = h.id AND account_sign = 1) "
        "AS total_amount, "
        "(SELECT account_code FROM voucher_lines WHERE header_id = h.id AND account_sign = 1 LIMIT 1) "
        "AS expense_code, "
        "(SELECT account_code FROM voucher_lines WHERE header_id = h.id AND account_sign = -1 LIMIT 1) "
        "AS asset_code "
        "FROM voucher_headers h WHERE h.voucher_type = 'EXPENSES' "
        "ORDER BY h.voucher_date DESC, h.id DESC"));
}
