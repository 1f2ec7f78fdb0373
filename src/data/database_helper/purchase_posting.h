// PurchasePosting: a supplier's bill raises stock, re-averages and re-prices each product, and
// books stock and input tax against the supplier or the paying account, in one transaction.
#pragma once

#include "data/sqlite/database.h"

#include <QVariantMap>

#include <optional>

class PurchasePosting {
public:
    explicit PurchasePosting(sqlite::Database& db) : m_db(db) {}

    // Yields the purchase number it drew and stored (the stock document's and the journal's).
    QString post(const QString& paymentMode, const QList<QVariantMap>& items,
                 std::optional<qint64> paymentAccountCode, std::optional<qint64> partyCode,
                 const QString& billDate, double subtotal, const QString& supplierInvoiceNo, bool taxEnabled,
                 const QString& voucherDate);

private:
    sqlite::Database& m_db;
};
