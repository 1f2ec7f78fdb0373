// The sales-return posting (credit note): goods of an earlier sale come back from the customer.
// Stock rises, revenue and output tax are reversed against the customer or the refunding account,
// and the goods' cost moves from cost of sales back to stock, all in one transaction.
#include "data/database_helper/sales_return_posting.h"

#include "base/errors.h"
#include "data/books/books.h"
#include "data/database_helper/posting_support.h"
#include "domain/number_text.h"

using sqlite::Database;

namespace {

using ReturnLine = posting::ItemLine;

struct ReturnValues {
    QList<ReturnLine> lines;
    double netValue = 0.0;
    double costOfGoods = 0.0;
};

// Goods come back at the cost the books carry now, not at the cost of the day they were sold.
ReturnValues readLines(Database& db, const QList<QVariantMap>& lines) {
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
    const double remaining = books::returnableQuantity(db, saleId, line.productId);
    if (line.qty > remaining)
        throw Refusal(
            QStringLiteral("Credit Note Guard Constraint Breach: Attempted to return more than sold (") +
            numtext::real(remaining) + QStringLiteral(" max)."));
}

void takeBackLine(Database& db, qint64 saleId, qint64 documentId, const ReturnLine& line) {
    guardQuantity(db, saleId, line);
    books::insertStockLine(db, documentId, posting::stockLineOf(line, +1, line.costRate));
}

} // namespace

QString SalesReturnPosting::post(qint64 parentVoucherId, const QString& paymentMode, const QString& narration,
                                 const QList<QVariantMap>& lines, qint64 refundAccountCode, double grandTotal,
                                 double taxTotal, std::optional<qint64> partyCode,
                                 const TaxBreakdownResult& breakdown) {
    return sqlite::inTransaction(m_db, [&] {
        const QString number = books::drawNumber(m_db, books::sequences::kSalesReturn);
        const posting::CompanyTaxSettings company = posting::companyTaxSettings(m_db);
        const QString& regime = company.regime;

        const ReturnValues values = readLines(m_db, lines);
        // The revenue line is booked whatever the value, so it is the value line of the balance.
        posting::requireReturnTotalsAgree(QStringLiteral("Credit note"), values.netValue, values.netValue,
                                          grandTotal, taxTotal, breakdown, company.places);

        const qint64 documentId = books::insertStockDocument(m_db, {.parentId = parentVoucherId,
                                                                    .number = number,
                                                                    .partyCode = partyCode,
                                                                    .date = posting::nowText(),
                                                                    .total = grandTotal,
                                                                    .paymentMode = paymentMode,
                                                                    .direction = books::directions::kInward,
                                                                    .regime = regime,
                                                                    .taxes = breakdown,
                                                                    .narration = narration});

        const bool onCredit = paymentMode == books::payment_modes::kCredit && partyCode.has_value();
        books::Voucher voucher(number, posting::nowText(), books::voucher_types::kJournal,
                               QStringLiteral("Sales Return Ref ") + number +
                                   QStringLiteral(" | Linked Inv ID: #") + QString::number(parentVoucherId));
        voucher.debit(books::accounts::kSalesRevenue, values.netValue);
        if (taxTotal > 0)
            voucher.add(books::taxLines(+1, breakdown, taxTotal));
        voucher.credit(onCredit ? *partyCode : refundAccountCode, grandTotal);
        if (values.costOfGoods > 0) {
            voucher.debit(books::accounts::kStockInventory, values.costOfGoods);
            voucher.credit(books::accounts::kCostOfGoodsSold, values.costOfGoods);
        }
        voucher.post(m_db);

        // A sale's open bill is filed under its invoice number; the note's row lowers that bill.
        if (onCredit) {
            const QVariant saleNumber =
                m_db.rawQueryFirst(
                        QStringLiteral("SELECT voucher_number FROM inventory_vouchers WHERE id = ?"),
                        {parentVoucherId})
                    .value(QStringLiteral("voucher_number"));
            books::fileOpenBill(m_db, {number, *partyCode,
                                       saleNumber.isNull() ? QStringLiteral("") : saleNumber.toString(),
                                       posting::nowText(), grandTotal, -1, 0.0});
        }

        for (const ReturnLine& line : values.lines)
            takeBackLine(m_db, parentVoucherId, documentId, line);
        return number;
    });
}
