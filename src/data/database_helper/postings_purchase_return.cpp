// The purchase-return posting (debit note): goods of an earlier purchase go back to the supplier.
// Stock falls, the returned goods leave the average cost, and the supplier or the refunding account
// is debited against stock and input tax, all in one transaction.
#include "data/database_helper.h"
#include "data/database_helper/posting_support.h"
#include "domain/number_text.h"
#include "platform/platform.h"

#include <algorithm>

using sqlite::Database;

namespace {

using posting::ReturnLine;

// The debit-note entry point runs everything inside one sqlite::inTransaction lambda. It draws the
// note's number, reads the lines once to get each line's tax and the note's pre-tax net value, and
// checks the caller's totals against that. It then writes the stock document and the balanced
// journal. Only after that does it walk the lines: for each one it checks the returnable quantity,
// works out the new average cost, writes the item row and lowers the product's stock. A throw from
// any of these steps leaves the lambda and ends the posting.
QList<ReturnLine> readLines(const KeyedRows& lines, double& netValue) {
    QList<ReturnLine> out;
    // netValue is an out-parameter, so it is reset here in case the caller passes in an old total.
    netValue = 0.0;
    for (const QVariantMap& row : lines) {
        ReturnLine line = posting::readReturnLine(row, QStringLiteral("purchase_price"));
        // Tax is the rate percent of the line's pre-tax value. For example, 4 units at 25 with an
        // 18% rate gives a value of 100 and a tax of 18.
        line.taxAmount = (line.taxRate / 100) * (line.qty * line.rate);
        // netValue collects pre-tax values only, so in that example it grows by 100 and not 118.
        netValue += line.qty * line.rate;
        platform::log(QStringLiteral("absolute : ") + numtext::real(netValue));
        out << line;
    }
    return out;
}

// The guard counts the whole purchase of the product and every earlier note filed under it, so two
// notes (or two lines of one note) can never send back more than came in.
void guardQuantity(Database& db, qint64 purchaseId, const ReturnLine& line) {
    const double remaining = posting::returnableQuantity(db, purchaseId, line.productId);
    // The line is refused only when it asks for more than remains, so returning exactly the
    // remaining quantity passes.
    if (line.qty > remaining)
        throw sqlite::DatabaseError(
            QStringLiteral("Debit Note Guard Constraint Breach: Attempted to return more than purchased (") +
            numtext::real(remaining) + QStringLiteral(" max)."));
}

// The average cost without the returned goods; never below 0, and the return's rate when no
// stock remains to carry an average.
double averageCostAfter(Database& db, const ReturnLine& line) {
    const sqlite::RowSet rows = db.rawQuery(
        QStringLiteral("SELECT stock_quantity, purchase_price FROM products WHERE id = ?"), {line.productId});
    // If no product row is found, stock and cost are both 0, so the function falls through to the
    // return's own rate.
    const double stock =
        rows.isEmpty() ? 0.0 : rows.first().value(QStringLiteral("stock_quantity")).toDouble();
    const double cost =
        rows.isEmpty() ? 0.0 : rows.first().value(QStringLiteral("purchase_price")).toDouble();
    // Example: stock of 10 at cost 12, returning 4 at 15. The result is (120 - 60) / 6 = 10. With
    // stock of 5 at cost 2, returning 4 at 20, the result would be (10 - 80) / 1 and is clamped to
    // 0.
    if (stock - line.qty > 0)
        return std::max(0.0, (stock * cost - line.qty * line.rate) / (stock - line.qty));
    // This branch is reached when the return uses up all the stock or more.
    return line.rate;
}

void sendBackLine(Database& db, qint64 purchaseId, qint64 documentId, const ReturnLine& line) {
    // The guard runs first so that a refused line writes nothing. The cost is read before the
    // UPDATE below because averageCostAfter needs the stock from before this line is removed.
    guardQuantity(db, purchaseId, line);
    const double cost = averageCostAfter(db, line);
    // A stock_multiplier of -1 marks the line as outward, and cost_rate keeps the new average
    // cost.
    db.execute(
        QStringLiteral(
            "INSERT INTO inventory_voucher_items (voucher_id, product_id, item_name, quantity, rate, "
            "stock_multiplier, tax_rate, tax_amount, cost_rate) VALUES (?, ?, ?, ?, ?, -1, ?, ?, ?)"),
        {documentId, line.productId, line.name, line.qty, line.rate, line.taxRate, line.taxAmount, cost});
    const int changed = db.rawUpdate(
        QStringLiteral(
            "UPDATE products SET stock_quantity = stock_quantity - ?, purchase_price = ? WHERE id = ?"),
        {line.qty, cost, line.productId});
    // The number of rows the UPDATE changed is passed on for the check that the product row
    // existed.
    posting::requireProductUpdated(changed, line.productId);
}

} // namespace

QString DatabaseHelper::executePurchaseReturnAndSubtractStock(
    qint64 parentVoucherId, const QString& paymentMode, const QString& notes, const KeyedRows& lines,
    qint64 refundAccountCode, double grandTotal, double taxTotal, std::optional<qint64> partyCode,
    const TaxBreakdownResult& breakdown) {
    platform::log(QStringLiteral("entered db operations"));
    Database& db = database();
    return sqlite::inTransaction(db, [&] {
        const QString number = getAndIncrementNextVoucherSerialNumber(db, QStringLiteral("PURCHASE_RETURN"));
        const QString regime = posting::companyTaxSettings(db).regime;

        double netValue = 0.0;
        const QList<ReturnLine> returned = readLines(lines, netValue);
        platform::log(QStringLiteral("taxdata : ") + posting::textOf(breakdown));
        platform::log(QStringLiteral("grandTotalWithTaxes: ") + numtext::real(grandTotal));
        platform::log(QStringLiteral("grass tax pool : ") + numtext::real(taxTotal));
        // netValue is passed a second time clamped at 0, matching the stock credit, which is only
        // booked when netValue > 0.
        posting::requireReturnTotalsAgree(QStringLiteral("Debit note"), netValue,
                                          netValue > 0 ? netValue : 0.0, grandTotal, taxTotal, breakdown);

        const QString now = posting::nowText();
        db.execute(
            QStringLiteral("INSERT INTO inventory_vouchers (parent_voucher_id, voucher_number, party_code, "
                           "voucher_date, total_amount, payment_mode, voucher_direction, tax_regime, "
                           "cgst_total, sgst_total, igst_total, vat_total) "
                           "VALUES (?, ?, ?, ?, ?, ?, 'OUTWARD', ?, ?, ?, ?, ?)"),
            {parentVoucherId, number, partyCode ? QVariant(*partyCode) : QVariant(), now, grandTotal,
             paymentMode, regime, breakdown.cgst, breakdown.sgst, breakdown.igst, breakdown.vat});
        // The id is read right after the document insert, before any later insert changes it.
        const qint64 documentId = db.lastInsertRowId();
        platform::log(QStringLiteral("entered ledger entry section"));

        const qint64 headerId =
            posting::insertHeader(db, number, posting::nowText(), QStringLiteral("PURCHASE_RETURN"),
                                  QStringLiteral("Purchase Return Debit Note Ref ") + number +
                                      QStringLiteral(" | Notes: ") + notes);
        // CREDIT mode without a party code falls back to the refund account.
        const bool onCredit = paymentMode == QStringLiteral("CREDIT") && partyCode.has_value();
        posting::insertLineAndMoveBalance(db, headerId, onCredit ? *partyCode : refundAccountCode, grandTotal,
                                          +1);
        if (onCredit) {
            // Filed under the purchase's own bill number, the row knocks the note's value off that bill.
            const QVariant billNo =
                db.rawQueryFirst(QStringLiteral("SELECT bill_no FROM inventory_vouchers WHERE id = ?"),
                                 {parentVoucherId})
                    .value(QStringLiteral("bill_no"));
            // The row is written with cleared_amount equal to amount and account_sign 1. A NULL
            // bill_no is stored as an empty string.
            db.execute(QStringLiteral(
                           "INSERT INTO party_outstanding_ledger (voucher_number, party_code, bill_no, "
                           "bill_date, amount, account_sign, cleared_amount) VALUES (?, ?, ?, ?, ?, 1, ?)"),
                       {number, *partyCode, billNo.isNull() ? QStringLiteral("") : billNo.toString(),
                        posting::nowText(), grandTotal, grandTotal});
        }
        platform::log(QStringLiteral("entering stock area : ") + numtext::real(netValue));
        if (netValue > 0)
            posting::insertLineAndMoveBalance(db, headerId, 1003, netValue, -1);
        // Tax balances are posted with sign -1, and only when taxTotal is positive.
        if (taxTotal > 0)
            TaxAccountingEngine::postTaxLiabilityBalances(-1, headerId, breakdown, db, taxTotal);

        // The stock lines come after the journal, so a refused line throws out of the transaction
        // after the ledger rows were written within it.
        for (const ReturnLine& line : returned)
            sendBackLine(db, parentVoucherId, documentId, line);
        return number;
    });
}
