// The counter sale of the posting tests.
#include "support/posting_scenarios.h"

#include "data/database_helper.h"
#include "data/database_helper/posting_support.h"

namespace testing_support {

qint64 recordSale(sqlite::Database& db, const QList<SaleLine>& lines, std::optional<qint64> customer,
                  const QString& paymentMode) {
    return sqlite::inTransaction(db, [&] {
        const QString number = DatabaseHelper::instance().getAndIncrementNextVoucherSerialNumber(
            db, QStringLiteral("SALES_INVOICE"));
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

        db.execute(QStringLiteral(
                       "INSERT INTO inventory_vouchers (voucher_number, party_code, voucher_date, "
                       "total_amount, payment_mode, voucher_direction, tax_regime, cgst_total, "
                       "sgst_total, igst_total, vat_total) VALUES (?, ?, ?, ?, ?, 'OUTWARD', ?, ?, ?, ?, ?)"),
                   {number, customer ? QVariant(*customer) : QVariant(), now, total, paymentMode, regime,
                    split.cgst, split.sgst, split.igst, split.vat});
        const qint64 documentId = db.lastInsertRowId();

        const qint64 headerId = posting::insertHeader(db, number, now, QStringLiteral("SALES_INVOICE"),
                                                      QStringLiteral("Counter sale ") + number);
        const bool onCredit = paymentMode == QStringLiteral("CREDIT") && customer.has_value();
        posting::insertLineAndMoveBalance(db, headerId, onCredit ? *customer : 1001, total, +1);
        posting::insertLineAndMoveBalance(db, headerId, 4001, subtotal, -1);
        TaxAccountingEngine::postTaxLiabilityBalances(-1, headerId, split, db, tax);

        double costOfGoods = 0.0;
        for (const SaleLine& line : lines) {
            const double cost =
                db.rawQueryFirst(QStringLiteral("SELECT purchase_price FROM products WHERE id = ?"),
                                 {line.productId})
                    .value(QStringLiteral("purchase_price"))
                    .toDouble();
            costOfGoods += line.qty * cost;
            db.execute(
                QStringLiteral(
                    "INSERT INTO inventory_voucher_items (voucher_id, product_id, item_name, quantity, "
                    "rate, stock_multiplier, tax_rate, tax_amount, cost_rate) "
                    "SELECT ?, id, name, ?, ?, -1, ?, ?, ? FROM products WHERE id = ?"),
                {documentId, line.qty, line.price, line.taxPercent,
                 line.qty * line.price * (line.taxPercent / 100), cost, line.productId});
            posting::requireProductUpdated(
                db.rawUpdate(
                    QStringLiteral("UPDATE products SET stock_quantity = stock_quantity - ? WHERE id = ?"),
                    {line.qty, line.productId}),
                line.productId);
        }
        if (costOfGoods > 0) {
            posting::insertLineAndMoveBalance(db, headerId, 5001, costOfGoods, +1);
            posting::insertLineAndMoveBalance(db, headerId, 1003, costOfGoods, -1);
        }
        if (customer) {
            db.execute(QStringLiteral(
                           "INSERT INTO party_outstanding_ledger (party_code, bill_no, bill_date, amount, "
                           "account_sign, cleared_amount) VALUES (?, ?, ?, ?, 1, ?)"),
                       {*customer, number, now, total, onCredit ? 0.0 : total});
        }
        return documentId;
    });
}

} // namespace testing_support
