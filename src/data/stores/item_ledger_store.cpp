// The item ledger's movements, read on from a line's key in the movement order.
#include "data/stores/item_ledger_store.h"

namespace {

// ?1 the product, ?2 its name, ?3 the newest line at the load.
const QString kOwnLines =
    QStringLiteral("FROM inventory_voucher_items i INNER JOIN inventory_vouchers v ON i.voucher_id = v.id "
                   "WHERE (i.product_id = ?1 OR (i.item_name = ?2 AND (i.product_id IS NULL OR NOT EXISTS "
                   "(SELECT 1 FROM products p WHERE p.id = i.product_id)))) AND i.id <= ?3 ");
const QString kOrder = QStringLiteral("ORDER BY v.voucher_date ASC, i.id ASC");

const QString kKeys =
    QStringLiteral("SELECT (v.voucher_date IS NOT NULL) AS dated, v.voucher_date, i.id AS line_id, "
                   "i.quantity * i.stock_multiplier AS stock ") +
    kOwnLines + kOrder;

// ?4 the last line's dated, ?5 its date, ?6 its id: an undated line is followed by the undated
// ones after it and every dated one, a dated one by those of a later date or of its date after it.
const QString kLinesAfter =
    QStringLiteral(
        "SELECT (v.voucher_date IS NOT NULL) AS dated, v.voucher_date, i.id AS line_id, i.product_id, "
        "i.item_name, i.quantity * i.stock_multiplier AS stock, i.rate, i.cost_rate, v.voucher_number ") +
    kOwnLines +
    QStringLiteral("AND (?4 IS NULL OR (?4 = 0 AND (v.voucher_date IS NOT NULL OR i.id > ?6)) "
                   "OR (?4 = 1 AND (v.voucher_date > ?5 OR (v.voucher_date = ?5 AND i.id > ?6)))) ") +
    kOrder + QStringLiteral(" LIMIT ?7");

const QString kNewestLine = QStringLiteral("SELECT COALESCE(MAX(id), 0) AS n FROM inventory_voucher_items");

} // namespace

PagedSource::Opening MovementPages::open(sqlite::Database& db) {
    m_newestLine = db.rawQueryFirst(kNewestLine).value(QStringLiteral("n")).toLongLong();
    return {kKeys, {m_product, m_name, m_newestLine}, std::nullopt};
}

sqlite::CompactRowSet MovementPages::rowsAfter(sqlite::Database& db, const std::optional<sqlite::Args>& after,
                                               int rows) {
    const sqlite::Args key = after.value_or(sqlite::Args{QVariant(), QVariant(), QVariant()});
    return db.compactQuery(kLinesAfter, {m_product, m_name, m_newestLine, key[0], key[1], key[2], rows});
}
