// The voucher audit's statements. The lines join the chart of accounts from the left: a line on
// an account that no longer exists still belongs to its voucher and to its totals.
#include "data/stores/voucher_audit_store.h"

namespace {

const QString kHeaders = QStringLiteral("SELECT id, voucher_number, voucher_date, voucher_type, narration "
                                        "FROM voucher_headers ORDER BY id DESC");
const QString kLines =
    QStringLiteral("SELECT vl.account_code, vl.amount, vl.account_sign, vl.quantity, ca.name AS account_name "
                   "FROM voucher_lines vl LEFT JOIN chart_of_accounts ca ON vl.account_code = ca.code "
                   "WHERE vl.header_id = ? ORDER BY vl.id");

} // namespace

sqlite::RowSet VoucherAuditStore::headers() {
    return m_db.rawQuery(kHeaders);
}

sqlite::RowSet VoucherAuditStore::lines(qint64 headerId) {
    return m_db.rawQuery(kLines, {headerId});
}
