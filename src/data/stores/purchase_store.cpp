// The purchase posting: a supplier's bill raises stock, re-averages each product's cost and
// re-prices it by the company's markup, and books stock and input tax against the supplier or the
// paying account, all in one transaction.
#include "data/stores/purchase_store.h"

#include "base/errors.h"
#include "data/books/books.h"
#include "data/shared/posting_support.h"
#include "domain/money.h"
#include "domain/number_text.h"
#include "domain/settlement_rules.h"
#include "platform/platform.h"

#include <cmath>

using purchase_posting::Item;
using purchase_posting::Request;
using sqlite::Database;

namespace {

using PurchaseLine = posting::ItemLine;

// The product's tax_percent read through its text, as it may have been stored as text by an
// import; a value that does not read as a number stops the posting rather than booking no tax.
double productTaxRate(Database& db, qint64 productId) {
    const sqlite::RowSet rows =
        db.rawQuery(QStringLiteral("SELECT tax_percent FROM products WHERE id = ?"), {productId});
    if (rows.isEmpty())
        return 0.0;
    const QVariant stored = rows.first().value(QStringLiteral("tax_percent"));
    if (!stored.isValid() || stored.isNull())
        return 18.0;
    bool ok = false;
    const double rate = stored.toString().toDouble(&ok);
    if (!ok || !std::isfinite(rate))
        throw Refusal(QStringLiteral("Product %1 has a tax rate that is not a number: \"%2\"")
                          .arg(QString::number(productId), stored.toString()));
    return rate;
}

QList<PurchaseLine> readLines(Database& db, const QList<Item>& items, bool taxEnabled) {
    QList<PurchaseLine> lines;
    for (const Item& item : items) {
        PurchaseLine line;
        line.productId = item.productId;
        line.qty = item.qty;
        line.rate = item.cost;
        line.name = item.name;
        if (taxEnabled) {
            line.taxRate = productTaxRate(db, line.productId);
            line.taxAmount = line.qty * line.rate * (line.taxRate / 100);
        }
        lines << line;
    }
    return lines;
}

// Moving average cost after the purchase: the product's stock value before it plus the line's
// booked value, over the stock after it, kept unrounded so that the stock still values at exactly
// what the stock account holds for it (B8). A stock that the purchase would not leave above zero
// has no average to carry, so the purchase rate becomes the cost.
double averageCost(const books::ProductStock& product, const PurchaseLine& line, money::Money value,
                   int places) {
    if (!product.exists)
        return line.rate;
    const money::Money before = books::stockValue(product.stock, product.purchasePrice, places);
    return books::costValuing(before + value, product.stock + line.qty, places).value_or(line.rate);
}

void receiveLine(Database& db, qint64 documentId, const PurchaseLine& line, money::Money value,
                 const company::Settings& company) {
    const books::ProductStock product = books::productStock(db, line.productId);
    const double cost = averageCost(product, line, value, company.places);
    // The cost is kept unrounded (it is shown at the books' places); the selling price is kept at
    // the places by the books' own rule, following the unrounded average, so a cost that rounds
    // down still prices up.
    books::insertStockLine(
        db, documentId, posting::stockLineOf(line, +1, cost),
        {.purchasePrice = cost,
         .sellingPrice = money::round((company.markupPercent / 100 + 1) * cost, company.places)});
}

// A supplier's bill number is one bill: a purchase on credit under a number (ignoring case and
// surrounding blanks) that is still open for the supplier would merge two bills into one, or keep
// a look-alike beside it, and is refused before anything is written.
void requireBillNotOpen(Database& db, const std::optional<qint64>& supplier, const QString& billNo) {
    if (!supplier || billNo.isEmpty())
        return;
    const int places = books::moneyPlaces(db);
    const QString key = settlement::billKey(billNo);
    for (const sqlite::Row& open :
         db.rawQuery(QStringLiteral("SELECT bill_no FROM party_outstanding_ledger WHERE party_code = ? "
                                    "GROUP BY bill_no HAVING ABS(SUM(amount * account_sign)) >= ? "
                                    "ORDER BY bill_no"),
                     {*supplier, settlement::halfMinorUnit(places)})) {
        const QString filed = open.value(QStringLiteral("bill_no")).toString();
        if (settlement::billKey(filed) == key)
            throw purchase_posting::BillAlreadyOpen(
                QStringLiteral("The supplier's bill %1 is already open for this supplier (filed as "
                               "%2): each bill of a supplier is entered once. Check the bill "
                               "number; nothing was posted.")
                    .arg(billNo, filed));
    }
}

} // namespace

namespace purchase_posting {

QList<Item> itemsOf(const QList<QVariantMap>& rows) {
    QList<Item> items;
    for (const QVariantMap& row : rows)
        items << Item{posting::integerOf(row, QStringLiteral("id")),
                      posting::textOf(row, QStringLiteral("name"), QStringLiteral("Item")),
                      posting::numberOf(row, QStringLiteral("qty"), std::nullopt),
                      posting::numberOf(row, QStringLiteral("cost"), 0.0)};
    return items;
}

} // namespace purchase_posting

QString PurchaseStore::post(const Request& r) {
    const QString& paymentMode = r.paymentMode;
    const std::optional<qint64>& partyCode = r.partyCode;
    const QString& billDate = r.billDate;
    const double subtotal = r.subtotal;
    const QString& supplierInvoiceNo = r.supplierInvoiceNo;
    return sqlite::inTransaction(m_db, [&] {
        // Only a purchase on credit files the supplier's bill. Read inside the transaction, so that
        // a bill filed since the screen loaded is seen.
        if (paymentMode == books::payment_modes::kCredit)
            requireBillNotOpen(m_db, partyCode, supplierInvoiceNo.trimmed());
        const QString number = books::drawNumber(m_db, books::sequences::kPurchaseBill);
        const QString trimmedBillNo = supplierInvoiceNo.trimmed();
        const QString billNo = trimmedBillNo.isEmpty() ? number : trimmedBillNo;

        const company::Settings company = posting::companySettings(m_db);
        const QString supplierState = posting::partyState(m_db, partyCode, company.state);
        const bool interState = company.isInterState(supplierState);

        const QList<PurchaseLine> lines = readLines(m_db, r.items, r.taxEnabled);
        double lineTax = 0.0;
        for (const PurchaseLine& line : lines)
            lineTax += line.taxAmount;
        // One split, rounded head by head: the bill's total is its rounded value plus the heads.
        const bool taxed = r.taxEnabled && lineTax > 0;
        const BookFigures figures =
            BookFigures::of({company.regime, interState, company.places}, subtotal, taxed ? lineTax : 0.0);
        const money::Money total = figures.total;

        platform::log(QStringLiteral("Total purchase value - db method : ") + numtext::real(subtotal));
        platform::log(QStringLiteral("Total purchase value without tax  - db method : ") +
                      numtext::real(subtotal));
        platform::log(QStringLiteral("Total purchase value + tax  - db method : ") +
                      numtext::real(total.toDouble(company.places)));

        const qint64 documentId = books::insertStockDocument(m_db, company.places,
                                                             {.number = number,
                                                              .partyCode = partyCode,
                                                              .date = r.voucherDate,
                                                              .total = total,
                                                              .paymentMode = paymentMode,
                                                              .direction = books::directions::kInward,
                                                              .billNo = billNo,
                                                              .billDate = billDate,
                                                              .regime = company.regime,
                                                              .taxes = figures.heads});

        // The journal is dated by the supplier's bill, the stock document by the day of entry.
        const bool onCredit = paymentMode == books::payment_modes::kCredit && partyCode.has_value();
        books::Voucher voucher(number, billDate, books::voucher_types::kJournal,
                               QStringLiteral("Inward Purchase Ref ") + number +
                                   QStringLiteral(" | Invoice: ") + supplierInvoiceNo);
        voucher.debit(books::accounts::kStockInventory, figures.taxable);
        voucher.add(books::taxLines(+1, figures.heads));
        voucher.credit(onCredit ? *partyCode : r.paymentAccountCode.value_or(books::accounts::kCashInHand),
                       total);
        voucher.post(m_db, company.places);
        if (onCredit)
            books::fileOpenBill(m_db, company.places, {number, *partyCode, billNo, billDate, total, -1, {}});

        // The stock account took the bill's value: each product's stock value takes its line's.
        QList<std::pair<double, double>> quantities;
        for (const PurchaseLine& line : lines)
            quantities << std::pair{line.qty, line.rate};
        const QList<money::Money> values = books::lineValues(quantities, figures.taxable, company.places);
        for (qsizetype i = 0; i < lines.size(); ++i)
            receiveLine(m_db, documentId, lines.at(i), values.at(i), company);
        return number;
    });
}
