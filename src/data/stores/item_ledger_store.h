// The item ledger's movements of one product as a paged list: the product's own stock lines, and
// by name the lines no living product owns (no product id, or a product since deleted), so that
// another product of the same name is never merged in; oldest first (by date, lines of one date in
// their stored order), keyed by (dated, voucher_date, line_id) where dated is 0 for a line whose
// document has no date, which come first. Each line carries its stock (quantity times the
// multiplier) for the running stock. A line written after the load waits for the next load.
#pragma once

#include "data/sqlite/paged_rows.h"

class MovementPages : public PagedSource {
public:
    static constexpr int kKeyColumns = 3;

    MovementPages(qint64 productId, const QString& itemName) : m_product(productId), m_name(itemName) {}

    Opening open(sqlite::Database& db) override;
    // The lines: dated, voucher_date, line_id, product_id, item_name, stock, rate, cost_rate,
    // voucher_number, each as stored (NULL where the line or its document has none).
    sqlite::CompactRowSet rowsAfter(sqlite::Database& db, const std::optional<sqlite::Args>& after,
                                    int rows) override;

private:
    qint64 m_product = 0;
    QString m_name;
    qint64 m_newestLine = 0;
};
