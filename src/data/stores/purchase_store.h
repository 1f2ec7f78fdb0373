// The purchase posting: a supplier's bill raises stock, re-averages and re-prices each product,
// and books stock and input tax against the supplier or the paying account, in one transaction.
#pragma once

#include "base/errors.h"
#include "data/sqlite/database.h"

#include <QVariantMap>

#include <optional>

namespace purchase_posting {

// One purchased product: the rate is the cost per unit before tax.
struct Item {
    qint64 productId = 0;
    QString name = QStringLiteral("Item");
    double qty = 0.0;
    double cost = 0.0;
};

struct Request {
    QString paymentMode; // "CASH", "UPI" or "CREDIT"
    QList<Item> items;
    std::optional<qint64> paymentAccountCode; // 1001 when none
    std::optional<qint64> partyCode;          // the supplier
    QString billDate;                         // the supplier's bill date: the journal's
    double subtotal = 0.0;                    // the bill before tax, as the screen totals it
    QString supplierInvoiceNo;
    bool taxEnabled = false;
    QString voucherDate; // the day of entry: the stock document's
};

// The refusal of a supplier's bill number that is already open for the supplier (ignoring case
// and surrounding blanks), made before anything is written; the screen shows its words.
class BillAlreadyOpen : public Refusal {
public:
    using Refusal::Refusal;
};

// The items as the screen hands them in (id and qty required, cost 0 and name "Item" when
// missing); an item that cannot be read is refused.
QList<Item> itemsOf(const QList<QVariantMap>& rows);

} // namespace purchase_posting

class PurchaseStore {
public:
    explicit PurchaseStore(sqlite::Database& db) : m_db(db) {}

    // Yields the purchase number it drew and stored (the stock document's and the journal's).
    // Refuses (BillAlreadyOpen) a supplier's bill number already open for that supplier.
    QString post(const purchase_posting::Request& request);

private:
    sqlite::Database& m_db;
};
