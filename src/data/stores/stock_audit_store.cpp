// The stock document views' statements.
#include "data/stores/stock_audit_store.h"

namespace {

// The lists hold every document of the book, so they carry only what a list row shows; the rest of
// a document is read when it is opened.
const QString kAuditDocuments =
    QStringLiteral("SELECT iv.id, iv.voucher_number, iv.voucher_date, iv.voucher_type, iv.voucher_direction, "
                   "coa.name AS party_name FROM inventory_vouchers iv LEFT JOIN chart_of_accounts coa ON "
                   "iv.party_code = coa.code "
                   "ORDER BY iv.id DESC");
// The columns the list rows leave out, read only when one document is opened; the id is the single
// bound parameter.
const QString kAuditDocument = QStringLiteral(
    "SELECT payment_mode, tax_regime, cgst_total, sgst_total, igst_total, vat_total, total_amount, narration "
    "FROM inventory_vouchers WHERE id = ?");
// Each line carries both rate and cost_rate, and the rows come in id order, which is the order
// they were inserted.
const QString kAuditLines = QStringLiteral(
    "SELECT id, product_id, item_name, quantity, rate, stock_multiplier, tax_rate, tax_amount, cost_rate "
    "FROM inventory_voucher_items WHERE voucher_id = ? ORDER BY id");
// Unlike the audit list, each row carries payment_mode and total_amount instead of voucher_type,
// and the party name comes as counterparty_name.
const QString kInspectorDocuments =
    QStringLiteral("SELECT iv.id, iv.voucher_number, iv.voucher_date, iv.payment_mode, iv.voucher_direction, "
                   "iv.total_amount, "
                   "coa.name AS counterparty_name FROM inventory_vouchers iv "
                   "LEFT JOIN chart_of_accounts coa ON iv.party_code = coa.code ORDER BY iv.id DESC");
// The LEFT JOIN keeps a document whose party_code matches no account; its counterparty_name is
// then NULL.
const QString kInspectorDocument =
    QStringLiteral("SELECT iv.*, coa.name AS counterparty_name FROM inventory_vouchers iv "
                   "LEFT JOIN chart_of_accounts coa ON iv.party_code = coa.code WHERE iv.id = ?");
// With SELECT *, columns added to the items table reach the inspector without any change here.
const QString kInspectorLines =
    QStringLiteral("SELECT * FROM inventory_voucher_items WHERE voucher_id = ? ORDER BY id");

} // namespace

// There is no bound value, so the whole table comes back as one RowSet.
sqlite::RowSet StockAuditStore::auditDocuments() {
    return m_db.rawQuery(kAuditDocuments);
}

// rawQueryFirst keeps only the first row, and the id is bound rather than spliced into the SQL
// text.
QVariantMap StockAuditStore::auditDocument(qint64 documentId) {
    return m_db.rawQueryFirst(kAuditDocument, {documentId});
}

sqlite::RowSet StockAuditStore::auditLines(qint64 documentId) {
    return m_db.rawQuery(kAuditLines, {documentId});
}

sqlite::RowSet StockAuditStore::inspectorDocuments() {
    return m_db.rawQuery(kInspectorDocuments);
}

QVariantMap StockAuditStore::inspectorDocument(qint64 documentId) {
    return m_db.rawQueryFirst(kInspectorDocument, {documentId});
}

sqlite::RowSet StockAuditStore::inspectorLines(qint64 documentId) {
    return m_db.rawQuery(kInspectorLines, {documentId});
}
