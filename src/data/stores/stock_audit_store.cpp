// The stock document views' statements.
#include "data/stores/stock_audit_store.h"

namespace {

const QString kAuditDocuments = QStringLiteral("SELECT iv.id, iv.voucher_number, iv.voucher_date, "
                                               "iv.voucher_type, iv.payment_mode, iv.voucher_direction, "
                                               "iv.tax_regime, iv.cgst_total, iv.sgst_total, iv.igst_total, "
                                               "iv.vat_total, iv.total_amount, iv.narration, "
                                               "coa.name AS party_name FROM inventory_vouchers iv LEFT JOIN "
                                               "chart_of_accounts coa ON iv.party_code = coa.code "
                                               "ORDER BY iv.id DESC");
const QString kAuditLines = QStringLiteral(
    "SELECT id, product_id, item_name, quantity, rate, stock_multiplier, tax_rate, tax_amount, cost_rate "
    "FROM inventory_voucher_items WHERE voucher_id = ? ORDER BY id");
const QString kInspectorDocuments =
    QStringLiteral("SELECT iv.*, coa.name AS counterparty_name FROM inventory_vouchers iv "
                   "LEFT JOIN chart_of_accounts coa ON iv.party_code = coa.code ORDER BY iv.id DESC");
const QString kInspectorLines =
    QStringLiteral("SELECT * FROM inventory_voucher_items WHERE voucher_id = ? ORDER BY id");

} // namespace

sqlite::RowSet StockAuditStore::auditDocuments() {
    return m_db.rawQuery(kAuditDocuments);
}

sqlite::RowSet StockAuditStore::auditLines(qint64 documentId) {
    return m_db.rawQuery(kAuditLines, {documentId});
}

sqlite::RowSet StockAuditStore::inspectorDocuments() {
    return m_db.rawQuery(kInspectorDocuments);
}

sqlite::RowSet StockAuditStore::inspectorLines(qint64 documentId) {
    return m_db.rawQuery(kInspectorLines, {documentId});
}
