// The counter sale of the posting tests, written through the books writer as the sale commit
// writes one.
#include "support/posting_scenarios.h"

#include "data/books/books.h"
#include "data/database_helper/posting_support.h"

namespace testing_support {

qint64 recordSale(sqlite::Database& db, const QList<SaleLine>& lines, std::optional<qint64> customer,
                  const QString& paymentMode) {
    using namespace books;
    return sqlite::inTransaction(db, [&] {
        const QString number = drawNumber(db, sequences::kSalesInvoice);
        const QString now = posting::nowText();
        const QString regime = posting::companyTaxSettings(db).regime;
        double subtotal = 0.0;
        double tax = 0.0;
        for (const SaleLine& line : lines) {
            subtotal += line.qty * line.price;
            tax += line.qty * line.price * (line.taxPercent / 100);
        }
        const TaxBreakdownResult split = TaxAccountingEngine::computeBreakdown(false, regime, tax);
        const double total = subtotal + (tax > 0 ? tax : 0.0);

        const qint64 documentId = insertStockDocument(db, {.number = number,
                                                           .partyCode = customer,
                                                           .date = now,
                                                           .total = total,
                                                           .paymentMode = paymentMode,
                                                           .direction = directions::kOutward,
                                                           .regime = regime,
                                                           .taxes = split});
        double costOfGoods = 0.0;
        QList<StockLine> stockLines;
        for (const SaleLine& line : lines) {
            const sqlite::Row product = db.rawQueryFirst(
                QStringLiteral("SELECT name, purchase_price FROM products WHERE id = ?"), {line.productId});
            const double cost = product.value(QStringLiteral("purchase_price")).toDouble();
            costOfGoods += line.qty * cost;
            stockLines << StockLine{.productId = line.productId,
                                    .name = product.value(QStringLiteral("name")).toString(),
                                    .quantity = line.qty,
                                    .rate = line.price,
                                    .multiplier = -1,
                                    .taxRate = line.taxPercent,
                                    .taxAmount = line.qty * line.price * (line.taxPercent / 100),
                                    .costRate = cost};
        }

        const bool onCredit = paymentMode == payment_modes::kCredit && customer.has_value();
        Voucher voucher(number, now, voucher_types::kSalesInvoice, QStringLiteral("Counter sale ") + number);
        voucher.debit(onCredit ? *customer : accounts::kCashInHand, total)
            .credit(accounts::kSalesRevenue, subtotal)
            .add(taxLines(-1, split, tax));
        if (costOfGoods > 0)
            voucher.debit(accounts::kCostOfGoodsSold, costOfGoods)
                .credit(accounts::kStockInventory, costOfGoods);
        voucher.post(db);
        for (const StockLine& line : stockLines)
            insertStockLine(db, documentId, line);
        if (customer)
            fileOpenBill(db, {number, *customer, number, now, total, +1, onCredit ? 0.0 : total});
        return documentId;
    });
}

} // namespace testing_support
