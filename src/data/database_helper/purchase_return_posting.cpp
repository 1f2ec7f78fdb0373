// The purchase-return posting (debit note): goods of an earlier purchase go back to the supplier.
// Stock falls, the returned goods leave the average cost, and the supplier or the refunding account
// is debited against stock and input tax, all in one transaction.
#include "data/database_helper/purchase_return_posting.h"

#include "base/errors.h"
#include "data/books/books.h"
#include "data/database_helper/posting_support.h"
#include "domain/number_text.h"
#include "platform/platform.h"

#include <algorithm>

using sqlite::Database;

namespace {

using ReturnLine = posting::ItemLine;

QList<ReturnLine> readLines(const QList<QVariantMap>& lines, double& netValue) {
    QList<ReturnLine> out;
    netValue = 0.0;
    for (const QVariantMap& row : lines) {
        ReturnLine line = posting::readReturnLine(row, QStringLiteral("purchase_price"));
        line.taxAmount = (line.taxRate / 100) * (line.qty * line.rate);
        netValue += line.qty * line.rate;
        platform::log(QStringLiteral("absolute : ") + numtext::real(netValue));
        out << line;
    }
    return out;
}

// The guard counts the whole purchase of the product and every earlier note filed under it, so two
// notes (or two lines of one note) can never send back more than came in.
void guardQuantity(Database& db, qint64 purchaseId, const ReturnLine& line) {
    const double remaining = books::returnableQuantity(db, purchaseId, line.productId);
    if (line.qty > remaining)
        throw Refusal(
            QStringLiteral("Debit Note Guard Constraint Breach: Attempted to return more than purchased (") +
            numtext::real(remaining) + QStringLiteral(" max)."));
}

// The average cost without the returned goods; never below 0, and the return's rate when no
// stock remains to carry an average.
double averageCostAfter(Database& db, const ReturnLine& line) {
    const books::ProductStock product = books::productStock(db, line.productId);
    if (product.stock - line.qty > 0)
        return std::max(0.0, (product.stock * product.purchasePrice - line.qty * line.rate) /
                                 (product.stock - line.qty));
    return line.rate;
}

void sendBackLine(Database& db, qint64 purchaseId, qint64 documentId, const ReturnLine& line) {
    guardQuantity(db, purchaseId, line);
    const double cost = averageCostAfter(db, line);
    books::insertStockLine(db, documentId, posting::stockLineOf(line, -1, cost), {.purchasePrice = cost});
}

} // namespace

QString PurchaseReturnPosting::post(qint64 parentVoucherId, const QString& paymentMode, const QString& notes,
                                    const QList<QVariantMap>& lines, qint64 refundAccountCode,
                                    double grandTotal, double taxTotal, std::optional<qint64> partyCode,
                                    const TaxBreakdownResult& breakdown) {
    platform::log(QStringLiteral("entered db operations"));
    return sqlite::inTransaction(m_db, [&] {
        const QString number = books::drawNumber(m_db, books::sequences::kPurchaseReturn);
        const posting::CompanyTaxSettings company = posting::companyTaxSettings(m_db);
        const QString& regime = company.regime;

        double netValue = 0.0;
        const QList<ReturnLine> returned = readLines(lines, netValue);
        platform::log(QStringLiteral("taxdata : ") + posting::textOf(breakdown));
        platform::log(QStringLiteral("grandTotalWithTaxes: ") + numtext::real(grandTotal));
        platform::log(QStringLiteral("grass tax pool : ") + numtext::real(taxTotal));
        posting::requireReturnTotalsAgree(QStringLiteral("Debit note"), netValue,
                                          netValue > 0 ? netValue : 0.0, grandTotal, taxTotal, breakdown,
                                          company.places);

        const QString now = posting::nowText();
        const qint64 documentId = books::insertStockDocument(m_db, {.parentId = parentVoucherId,
                                                                    .number = number,
                                                                    .partyCode = partyCode,
                                                                    .date = now,
                                                                    .total = grandTotal,
                                                                    .paymentMode = paymentMode,
                                                                    .direction = books::directions::kOutward,
                                                                    .regime = regime,
                                                                    .taxes = breakdown});
        platform::log(QStringLiteral("entered ledger entry section"));

        const bool onCredit = paymentMode == books::payment_modes::kCredit && partyCode.has_value();
        books::Voucher voucher(number, posting::nowText(), books::voucher_types::kPurchaseReturn,
                               QStringLiteral("Purchase Return Debit Note Ref ") + number +
                                   QStringLiteral(" | Notes: ") + notes);
        voucher.debit(onCredit ? *partyCode : refundAccountCode, grandTotal);
        platform::log(QStringLiteral("entering stock area : ") + numtext::real(netValue));
        if (netValue > 0)
            voucher.credit(books::accounts::kStockInventory, netValue);
        if (taxTotal > 0)
            voucher.add(books::taxLines(-1, breakdown, taxTotal));
        voucher.post(m_db);
        if (onCredit) {
            // Filed under the purchase's own bill number, the row knocks the note's value off that bill.
            const QVariant billNo =
                m_db.rawQueryFirst(QStringLiteral("SELECT bill_no FROM inventory_vouchers WHERE id = ?"),
                                   {parentVoucherId})
                    .value(QStringLiteral("bill_no"));
            books::fileOpenBill(m_db,
                                {number, *partyCode, billNo.isNull() ? QStringLiteral("") : billNo.toString(),
                                 posting::nowText(), grandTotal, +1, grandTotal});
        }

        for (const ReturnLine& line : returned)
            sendBackLine(m_db, parentVoucherId, documentId, line);
        return number;
    });
}
