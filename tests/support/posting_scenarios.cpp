// The counter sale of the posting tests, posted through the billing store's sale commit.
#include "support/posting_scenarios.h"

#include "data/books/codes.h"
#include "data/stores/billing_store.h"
#include "platform/platform.h"

namespace testing_support {

// Only each product's name is taken from its row; price and tax come from the sale line as given.
qint64 recordSale(sqlite::Database& db, const QList<SaleLine>& lines, std::optional<qint64> customer,
                  const QString& paymentMode) {
    SaleRequest request;
    for (const SaleLine& line : lines) {
        const sqlite::Row product = db.rawQueryFirst(
            QStringLiteral("SELECT name, purchase_price FROM products WHERE id = ?"), {line.productId});
        // The cast truncates the quantity: 2.7 posts as 2.
        request.cart << BillingCartLine{.id = line.productId,
                                        .name = product.value(QStringLiteral("name")).toString(),
                                        .qty = qint64(line.qty),
                                        .price = line.price,
                                        .taxPercent = line.taxPercent};
    }
    // The sale is dated at the moment platform::clock() gives, so a test controls the date through
    // that clock.
    request.moment = platform::clock().now();
    request.partyCode = customer;
    request.paymentMode = paymentMode;
    request.taxEnabled = true;
    // With a customer, their account row is read by its code and its name becomes the party label;
    // without one, the walk-in label stands and no customer row is set.
    if (customer) {
        request.customer =
            db.rawQueryFirst(QStringLiteral("SELECT * FROM chart_of_accounts WHERE code = ?"), {*customer});
        request.partyLabel = request.customer->value(QStringLiteral("name")).toString();
    } else {
        request.partyLabel = billing::kWalkInLabel;
    }
    // The commit's result gives the stock document id the posting tests return goods against.
    return BillingStore(db).commitSale(request).stockDocumentId;
}

QString nextSupplierBillNo(sqlite::Database& db) {
    // Vouchers numbered from "PUR/" are counted: with 3 so far the next bill number is "SB-4".
    const qint64 purchases =
        db.rawQueryFirst(QStringLiteral("SELECT COUNT(*) AS n FROM inventory_vouchers WHERE voucher_number "
                                        "LIKE 'PUR/%'"))
            .value(QStringLiteral("n"))
            .toLongLong();
    return QStringLiteral("SB-") + QString::number(purchases + 1);
}

} // namespace testing_support
