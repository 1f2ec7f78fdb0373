// The expense history, read straight from the journal.
#include "data/stores/expenses_store.h"

sqlite::RowSet ExpensesStore::expenseHistory() {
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
