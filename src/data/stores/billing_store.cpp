// The sale commit. Everything the sale books is worked out first; the transaction then draws the
// number and writes through the books writer, which refuses an unbalanced voucher, a line on a
// missing account and a stock move that finds no product before any of it lands (B1 to B6).
#include "data/stores/billing_store.h"

#include "base/errors.h"
#include "data/books/books.h"
#include "data/shared/posting_support.h"
#include "data/shared/query_sql.h"
#include "domain/document_moment.h"
#include "domain/money.h"

#include <cmath>

using namespace books;

namespace {

double purchasePriceNow(sqlite::Database& db, qint64 productId) {
    return billing::realOf(
        db.rawQueryFirst(QStringLiteral("SELECT purchase_price FROM products WHERE id = ?"), {productId})
            .value(QStringLiteral("purchase_price")));
}

} // namespace

std::optional<QString> BillingStore::nextInvoiceNumber() {
    return peekNumber(m_db, sequences::kSalesInvoice);
}

sqlite::CompactRowSet BillingStore::catalogue() {
    return m_db.compactQuery(query_sql::kProducts);
}

PostedSale BillingStore::commitSale(const SaleRequest& r) {
    // SQLite would store a NaN as NULL: such a line is refused before anything is written.
    for (const BillingCartLine& line : r.cart) {
        if (!std::isfinite(line.price) || !std::isfinite(line.taxPercent))
            throw Refusal(QStringLiteral("The line of %1 has a price or tax that is not a number; nothing "
                                         "was posted.")
                              .arg(line.name));
        if (line.taxPercent < 0.0)
            throw Refusal(
                QStringLiteral("The line of %1 has a negative tax rate; nothing was posted.").arg(line.name));
    }
    PostedSale sale;
    sale.lines = r.cart;
    sale.partyCode = r.partyCode;
    sale.partyLabel = r.partyLabel;
    sale.customer = r.customer;
    sale.paymentMode = r.paymentMode;
    sale.moment = r.moment;
    sale.taxEnabled = r.taxEnabled;

    const QString date = moments::storedText(r.moment);
    const company::Settings company = posting::companySettings(m_db);
    const int places = company.places;

    sale.regime = company.regime;
    sale.interState = company.isInterState(
        company.partyState(r.customer ? r.customer->value(QStringLiteral("state_region")) : QVariant()));
    // The figures the screen showed before the save: one split, rounded head by head.
    const BookFigures figures = TaxAccountingEngine::cartFigures(billing::taxableLines(r.cart), r.taxEnabled,
                                                                 {company.regime, sale.interState, places});
    sale.taxes = figures.headsAsBreakdown();

    const qint64 party = r.partyCode.value_or(accounts::kCashInHand);
    const qint64 settlement = r.paymentMode == payment_modes::kUpi      ? accounts::kBank
                              : r.paymentMode == payment_modes::kCredit ? party
                                                                        : accounts::kCashInHand;

    sqlite::inTransaction(m_db, [&] {
        sale.number = drawNumber(m_db, sequences::kSalesInvoice);
        sale.stockDocumentId = insertStockDocument(m_db, places,
                                                   {.number = sale.number,
                                                    .partyCode = r.partyCode,
                                                    .date = date,
                                                    .total = figures.total,
                                                    .paymentMode = r.paymentMode,
                                                    .direction = directions::kOutward,
                                                    .regime = company.regime,
                                                    .taxes = figures.heads});
        // The cost of goods is what the sale takes off the products' stock values at their costs
        // (B8), line by line as the stock falls.
        money::Money cost;
        for (const BillingCartLine& line : r.cart) {
            const double qty = double(line.qty);
            const ProductStock product = productStock(m_db, line.id);
            cost += stockValue(product.stock, product.purchasePrice, places) -
                    stockValue(product.stock - qty, product.purchasePrice, places);
            insertStockLine(m_db, sale.stockDocumentId,
                            {.productId = line.id,
                             .name = line.name,
                             .quantity = qty,
                             .rate = line.price,
                             .multiplier = -1,
                             .reference = line.itemReference,
                             .taxRate = line.taxPercent,
                             .taxAmount = qty * line.price * (line.taxPercent / 100.0),
                             .costRate = purchasePriceNow(m_db, line.id)});
        }

        requireFits(cost, places);
        sale.costOfGoods = cost.toDouble(places);

        Voucher voucher(sale.number, date, voucher_types::kSalesInvoice,
                        QStringLiteral("Aggregated POS Counter checkout sale to %1 (Inv Ref ID: #%2)")
                            .arg(r.partyLabel, QString::number(sale.stockDocumentId)));
        voucher.debit(settlement, figures.total)
            .credit(accounts::kSalesRevenue, figures.taxable)
            .add(taxLines(-1, figures.heads));
        if (cost > money::Money())
            voucher.debit(accounts::kCostOfGoodsSold, cost).credit(accounts::kStockInventory, cost);
        sale.journalId = voucher.post(m_db, places);

        if (party > accounts::kBank) {
            const bool paid = r.paymentMode != payment_modes::kCredit;
            fileOpenBill(m_db, places,
                         {.partyCode = party,
                          .billNo = sale.number,
                          .billDate = date,
                          .amount = figures.total,
                          .sign = +1,
                          .clearedAmount = paid ? figures.total : money::Money()});
            // Paid at the counter, the bill is settled by the sale itself: its rows net to zero,
            // as every reader that asks whether a bill is open adds them up.
            if (paid)
                fileKnockOff(m_db, places, paidSaleSettlement(sale.number, party, date, figures.total),
                             sale.journalId);
        }
    });

    sale.date = date;
    sale.figures = {.total = figures.total.toDouble(places),
                    .subtotal = figures.taxable.toDouble(places),
                    .taxes = sale.taxes};
    return sale;
}
