// Documents that the posting tests return goods against: a counter sale, posted by the billing
// store's sale commit (stock out at the moment's cost, revenue, output tax, cost of goods, the
// customer's open bill), in one transaction.
#pragma once

#include "data/sqlite/database.h"

#include <QList>

#include <optional>

namespace testing_support {

struct SaleLine {
    qint64 productId = 0;
    double qty = 0.0;
    double price = 0.0;
    double taxPercent = 0.0;
};

// Yields the sale's stock document id; its number comes from the "SALES_INVOICE" sequence. Tax is
// on whatever the company's switch says, dated at the clock's moment and split by the customer's
// state; quantities are whole numbers.
qint64 recordSale(sqlite::Database& db, const QList<SaleLine>& lines,
                  std::optional<qint64> customer = std::nullopt,
                  const QString& paymentMode = QStringLiteral("CASH"));

// The supplier's bill number of the book's next purchase, "SB-" and the count of purchases so far
// plus one: each purchase of a fixture under a number of its own, since a number still open for
// the supplier is not taken twice.
QString nextSupplierBillNo(sqlite::Database& db);

} // namespace testing_support
