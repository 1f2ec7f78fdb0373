// The sales-return posting (credit note): goods of an earlier sale come back from the customer.
// Stock rises, revenue and output tax are reversed against the customer or the refunding account,
// and the goods' cost moves from cost of sales back to stock, all in one transaction.
#include "data/database_helper.h"
#include "data/database_helper/posting_support.h"
#include "domain/number_text.h"

using sqlite::Database;

namespace {

using posting::ReturnLine;

struct ReturnValues {
    QList<ReturnLine> lines;
    double netValue = 0.0;
    double costOfGoods = 0.0;
};

// Goods come back at the cost the books carry now, not at the cost of the day they were sold.
ReturnValues readLines(Database& db, const KeyedRows& lines) {
    ReturnValues values;
    for (const QVariantMap& row : lines) {
        ReturnLine line = posting::readReturnLine(row, QStringLiteral("selling_price"));
        line.taxAmount = line.qty * line.rate * (line.taxRate / 100);
        line.costRate = db.rawQueryFirst(QStringLiteral("SELECT purchase_price FROM products WHERE id = ?"),
                                         {line.productId})
                            .value(QStringLiteral("purchase_price"))
                            .toDouble();
        values.netValue += line.qty * line.rate;
        values.costOfGoods += line.qty * line.costRate;
        values.lines << line;
    }
    return values;
}

// Nothing comes back that the invoice did not sell, counting every earlier note against it and
// the lines of this note already written.
void guardQuantity(Database& db, qint64 saleId, const ReturnLine& line) {
    const double remaining = posting::returnableQuantity(db, saleId, line.productId);
    if (line.qty > remaining)
        throw sqlite::DatabaseError(
            QStringLiteral("Credit Note Guard Constraint Breach: Attempted to return more than sold (") +
            numtext::real(remaining) + QStringLiteral(" max)."));
}

void takeBackLine(Database& db, qint64 saleId, qint64 documentId, const ReturnLine& line) {
    guardQuantity(db, saleId, line);
    db.execute(QStringLiteral(
                   "INSERT INTO inventory_voucher_items (voucher_id, product_id, item_name, quantity, rate, "
                   "stock_multiplier, tax_rate, tax_amount, cost_rate) VALUES (?, ?, ?, ?, ?, 1, ?, ?, ?)"),
               {documentId, line.productId, line.name, line.qty, line.rate, line.taxRate, line.taxAmount,
                line.costRate});
    const int changed =
        db.rawUpdate(QStringLiteral("UPDATE products SET stock_quantity = stock_quantity + ? WHERE id = ?"),
                     {line.qty, line.productId});
    posting::requireProductUpdated(changed, line.productId);
}

} // namespace

QString DatabaseHelper::executeSalesReturnAndAddStock(qint64 parentVoucherId, const QString& paymentMode,
                                                      const QString& narration, const KeyedRows& lines,
                                                      qint64 refundAccountCode, double grandTotal,
                                                      double taxTotal, std::optional<qint64> partyCode,
                                                      const TaxBreakdownResult& breakdown) {
    Database& db = database();
    return sqlite::inTransaction(db, [&] {
        const QString number = getAndIncrementNextVoucherSerialNumber(db, QStringLiteral("SALES_RETURN"));
        const QString regime = posting::companyTaxSettings(db).regime;

        const ReturnValues values = readLines(db, lines);
        // The revenue line is booked whatever the value, so it is the value line of the balance.
        posting::requireReturnTotalsAgree(QStringLiteral("Credit note"), values.netValue, values.netValue,
                                          grandTotal, taxTotal, breakdown);

        db.execute(
            QStringLiteral("INSERT INTO inventory_vouchers (parent_voucher_id, voucher_number, party_code, "
                           "voucher_date, total_amount, payment_mode, voucher_direction, tax_regime, "
                           "cgst_total, sgst_total, igst_total, vat_total, narration) "
                           "VALUES (?, ?, ?, ?, ?, ?, 'INWARD', ?, ?, ?, ?, ?, ?)"),
            {parentVoucherId, number, partyCode ? QVariant(*partyCode) : QVariant(), posting::nowText(),
             grandTotal, paymentMode, regime, breakdown.cgst, breakdown.sgst, breakdown.igst, breakdown.vat,
             narration});
        const qint64 documentId = db.lastInsertRowId();

        const qint64 headerId = posting::insertHeader(
            db, number, posting::nowText(), QStringLiteral("JOURNAL"),
            QStringLiteral("Sales Return Ref ") + number + QStringLiteral(" | Linked Inv ID: #") +
                QString::number(parentVoucherId));
        posting::insertLineAndMoveBalance(db, headerId, 4001, values.netValue, +1);
        if (taxTotal > 0)
            TaxAccountingEngine::postTaxLiabilityBalances(+1, headerId, breakdown, db, taxTotal);
        const bool onCredit = paymentMode == QStringLiteral("CREDIT") && partyCode.has_value();
        posting::insertLineAndMoveBalance(db, headerId, onCredit ? *partyCode : refundAccountCode, grandTotal,
                                          -1);

        // A sale's open bill is filed under its invoice number; the note's row lowers that bill.
        const QVariant saleNumber =
            db.rawQueryFirst(QStringLiteral("SELECT voucher_number FROM inventory_vouchers WHERE id = ?"),
                             {parentVoucherId})
                .value(QStringLiteral("voucher_number"));
        if (onCredit) {
            db.execute(
                QStringLiteral(
                    "INSERT INTO party_outstanding_ledger (voucher_number, party_code, bill_no, "
                    "bill_date, amount, account_sign, cleared_amount) VALUES (?, ?, ?, ?, ?, -1, 0.0)"),
                {number, *partyCode, saleNumber.isNull() ? QStringLiteral("") : saleNumber.toString(),
                 posting::nowText(), grandTotal});
        }
        if (values.costOfGoods > 0) {
            posting::insertLineAndMoveBalance(db, headerId, 1003, values.costOfGoods, +1);
            posting::insertLineAndMoveBalance(db, headerId, 5001, values.costOfGoods, -1);
        }

        for (const ReturnLine& line : values.lines)
            takeBackLine(db, parentVoucherId, documentId, line);
        return number;
    });
}
