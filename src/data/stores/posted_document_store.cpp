// The posted document's read-back.
#include "data/stores/posted_document_store.h"

std::optional<QVariantMap> PostedDocumentStore::postedDocument(const QString& voucherNumber) {
    // Numbers drawn from a sequence do not repeat; should one ever, the latest is the one just posted.
    const sqlite::Row row = m_db.rawQueryFirst(
        QStringLiteral("SELECT id, voucher_number, party_code, payment_mode, total_amount, cgst_total, "
                       "sgst_total, igst_total, vat_total FROM inventory_vouchers WHERE voucher_number = ? "
                       "ORDER BY id DESC LIMIT 1"),
        {voucherNumber});
    if (row.isEmpty())
        return std::nullopt;
    return row;
}
