// The purchase posting: a supplier's bill raises stock, re-averages each product's cost and
// re-prices it by the company's markup, and books stock and input tax against the supplier or the
// paying account, all in one transaction.
#include "data/database_helper.h"
#include "data/database_helper/posting_support.h"
#include "domain/number_text.h"
#include "platform/platform.h"

#include <cmath>

using sqlite::Database;

namespace {

// Holds one bill line as posted. taxRate and taxAmount stay 0 when tax is off.
struct PurchaseLine {
    qint64 productId = 0;
    QString name;
    double qty = 0.0;
    double rate = 0.0;
    double taxRate = 0.0;
    double taxAmount = 0.0;
};

// The product's tax_percent read through its text, as it may have been stored as text by an
// import; a value that does not read as a number stops the posting rather than booking no tax.
double productTaxRate(Database& db, qint64 productId) {
    const sqlite::RowSet rows =
        db.rawQuery(QStringLiteral("SELECT tax_percent FROM products WHERE id = ?"), {productId});
    // A product that does not exist takes a rate of 0, while an existing product whose tax_percent
    // is NULL takes 18.
    if (rows.isEmpty())
        return 0.0;
    const QVariant stored = rows.first().value(QStringLiteral("tax_percent"));
    if (!stored.isValid() || stored.isNull())
        return 18.0;
    bool ok = false;
    // Because the value goes through toString, a stored number and its text read alike. Text
    // "12.5" reads as 12.5, and text such as "abc" throws.
    const double rate = stored.toString().toDouble(&ok);
    if (!ok || !std::isfinite(rate))
        throw sqlite::DatabaseError(QStringLiteral("Product %1 has a tax rate that is not a number: \"%2\"")
                                        .arg(QString::number(productId), stored.toString()));
    return rate;
}

QList<PurchaseLine> readLines(Database& db, const KeyedRows& items, bool taxEnabled) {
    QList<PurchaseLine> lines;
    for (const QVariantMap& item : items) {
        PurchaseLine line;
        line.productId = posting::integerOf(item, QStringLiteral("id"));
        // The quantity has no fallback, so a line without qty throws. A missing cost becomes 0,
        // and a missing name becomes "Item".
        line.qty = posting::numberOf(item, QStringLiteral("qty"), std::nullopt);
        line.rate = posting::numberOf(item, QStringLiteral("cost"), 0.0);
        line.name = posting::textOf(item, QStringLiteral("name"), QStringLiteral("Item"));
        if (taxEnabled) {
            line.taxRate = productTaxRate(db, line.productId);
            // The tax is quantity times rate times percent: 4 at 50 with 18 % gives 36.
            line.taxAmount = line.qty * line.rate * (line.taxRate / 100);
        }
        lines << line;
    }
    return lines;
}

// The markup is the one read whose failure the purchase survives: pricing falls back to 20 %.
double markupPercent(Database& db) {
    try {
        const sqlite::Row row =
            db.rawQueryFirst(QStringLiteral("SELECT default_markup_percent FROM company_profile LIMIT 1"));
        const QVariant value = row.value(QStringLiteral("default_markup_percent"));
        if (!value.isValid() || value.isNull())
            return 20.0;
        bool ok = false;
        // The markup is read through its text, as the tax rate is. Unreadable or non-finite text
        // also gives 20.
        const double markup = value.toString().toDouble(&ok);
        return ok && std::isfinite(markup) ? markup : 20.0;
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("Company configuration reading exception: ") +
                      QString::fromUtf8(e.what()));
        return 20.0;
    }
}

// Moving average cost after the purchase. A stock that the purchase would not leave above zero
// has no average to carry (and would divide by zero), so the purchase rate becomes the cost.
double averageCost(double stock, double oldCost, const PurchaseLine& line, bool productExists) {
    // Stock 10 at cost 100 plus 5 bought at 130 gives (1000 + 650) / 15 = 110. When the stock is 0
    // or below, the old cost is dropped and the cost becomes 130.
    if (productExists && stock > 0 && stock + line.qty > 0)
        return (oldCost * stock + line.rate * line.qty) / (stock + line.qty);
    return line.rate;
}

void receiveLine(Database& db, qint64 documentId, const PurchaseLine& line, double markup) {
    // Stock and cost are read before this line's update, so a product that appears twice on one
    // bill is averaged twice, the second time over the first line's result.
    const sqlite::RowSet rows = db.rawQuery(
        QStringLiteral("SELECT stock_quantity, purchase_price FROM products WHERE id = ?"), {line.productId});
    // A product that is not found reads as stock 0 and cost 0, so its cost is the line rate. The
    // update below then changes no row and throws.
    const double stock =
        rows.isEmpty() ? 0.0 : rows.first().value(QStringLiteral("stock_quantity")).toDouble();
    const double oldCost =
        rows.isEmpty() ? 0.0 : rows.first().value(QStringLiteral("purchase_price")).toDouble();
    const double cost = averageCost(stock, oldCost, line, !rows.isEmpty());

    // The item row keeps the unrounded average as cost_rate, with stock_multiplier fixed at 1.
    db.execute(
        QStringLiteral(
            "INSERT INTO inventory_voucher_items (voucher_id, product_id, item_name, quantity, rate, "
            "stock_multiplier, tax_rate, tax_amount, cost_rate) VALUES (?, ?, ?, ?, ?, 1, ?, ?, ?)"),
        {documentId, line.productId, line.name, line.qty, line.rate, line.taxRate, line.taxAmount, cost});

    // The selling price follows the unrounded average, so a cost that rounds down still prices up.
    const double purchasePrice = numtext::round(cost, 2);
    // With cost 10.004 and markup 50, the purchase price is 10.00 and the selling price is
    // round(15.006, 2) = 15.01 rather than 15.00.
    const double sellingPrice = numtext::round((markup / 100 + 1) * cost, 2);
    const int changed =
        db.rawUpdate(QStringLiteral("UPDATE products SET stock_quantity = stock_quantity + ?, "
                                    "purchase_price = ?, selling_price = ? WHERE id = ?"),
                     {line.qty, purchasePrice, sellingPrice, line.productId});
    // Zero changed rows throws, which rolls back the whole purchase, including the item row
    // inserted just above.
    posting::requireProductUpdated(changed, line.productId);
}

} // namespace

void DatabaseHelper::executePurchaseAndAddStock(const QString& paymentMode, const KeyedRows& items,
                                                std::optional<qint64> paymentAccountCode,
                                                std::optional<qint64> partyCode, const QString& billDate,
                                                double subtotal, const QString& supplierInvoiceNo,
                                                bool taxEnabled, const QString& voucherDate) {
    Database& db = database();
    // Every write below, drawing the voucher number included, goes through db inside this one
    // transaction, so a throw anywhere rolls all of them back.
    sqlite::inTransaction(db, [&] {
        const QString number = getAndIncrementNextVoucherSerialNumber(db, QStringLiteral("PURCHASE_BILL"));
        const QString trimmedBillNo = supplierInvoiceNo.trimmed();
        // A blank supplier invoice number is replaced by the drawn voucher number when filling
        // bill_no. The narration still uses the text as the caller gave it.
        const QString billNo = trimmedBillNo.isEmpty() ? number : trimmedBillNo;

        const posting::CompanyTaxSettings company = posting::companyTaxSettings(db);
        // Without a party, the supplier's state falls back to the company's own, so the purchase
        // is booked intra-state.
        const QString supplierState = posting::partyState(db, partyCode, company.companyState);
        const bool interState = posting::isInterState(company, supplierState);

        const QList<PurchaseLine> lines = readLines(db, items, taxEnabled);
        double taxTotal = 0.0;
        for (const PurchaseLine& line : lines)
            taxTotal += line.taxAmount;
        TaxBreakdownResult split;
        // A split is computed only when tax is on and the lines carry some tax. Otherwise taxTotal
        // is forced to 0, so neither the total nor the journal carries tax.
        if (taxEnabled && taxTotal > 0)
            split = TaxAccountingEngine::computeBreakdown(interState, company.regime, taxTotal);
        else
            taxTotal = 0.0;
        // The subtotal is taken from the caller and is not recomputed from the lines; only the tax
        // comes from the lines.
        const double total = taxEnabled ? subtotal + taxTotal : subtotal;

        platform::log(QStringLiteral("Total purchase value - db method : ") + numtext::real(subtotal));
        platform::log(QStringLiteral("Total purchase value without tax  - db method : ") +
                      numtext::real(subtotal));
        platform::log(QStringLiteral("Total purchase value + tax  - db method : ") + numtext::real(total));

        db.execute(
            QStringLiteral("INSERT INTO inventory_vouchers (voucher_number, party_code, bill_no, bill_date, "
                           "voucher_date, total_amount, payment_mode, voucher_direction, tax_regime, "
                           "cgst_total, sgst_total, igst_total, vat_total) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, 'INWARD', ?, ?, ?, ?, ?)"),
            {number, partyCode ? QVariant(*partyCode) : QVariant(), billNo, billDate, voucherDate, total,
             paymentMode, company.regime, split.cgst, split.sgst, split.igst, split.vat});
        const qint64 documentId = db.lastInsertRowId();

        // The journal is dated by the supplier's bill, the stock document by the day of entry.
        const qint64 headerId = posting::insertHeader(db, number, billDate, QStringLiteral("JOURNAL"),
                                                      QStringLiteral("Inward Purchase Ref ") + number +
                                                          QStringLiteral(" | Invoice: ") + supplierInvoiceNo);
        // Account 1003 takes the subtotal with sign +1, and any tax lines follow with the same
        // sign. The credit side then takes the whole total with sign -1.
        posting::insertLineAndMoveBalance(db, headerId, 1003, subtotal, +1);
        if (taxEnabled && taxTotal > 0)
            TaxAccountingEngine::postTaxLiabilityBalances(+1, headerId, split, db, taxTotal);

        // A purchase counts as on credit only when it also has a party. A CREDIT purchase without
        // a party is paid from paymentAccountCode, or from 1001 when none is given.
        const bool onCredit = paymentMode == QStringLiteral("CREDIT") && partyCode.has_value();
        posting::insertLineAndMoveBalance(
            db, headerId, onCredit ? *partyCode : paymentAccountCode.value_or(1001), total, -1);
        if (onCredit) {
            // Only credit purchases leave an open supplier bill, with sign -1 and nothing cleared
            // yet.
            db.execute(
                QStringLiteral("INSERT INTO party_outstanding_ledger (voucher_number, party_code, bill_no, "
                               "bill_date, amount, account_sign, cleared_amount) "
                               "VALUES (?, ?, ?, ?, ?, -1, 0.0)"),
                {number, *partyCode, billNo, billDate, total});
        }

        // The markup is read once, after the journal is written, and the same markup prices every
        // line.
        const double markup = markupPercent(db);
        // Lines are received in the order given, and each one reads the stock as the previous
        // line's update left it.
        for (const PurchaseLine& line : lines)
            receiveLine(db, documentId, line, markup);
    });
}
