// The counter's statements: the preview of the next invoice number, the catalogue, and the sale
// commit, which writes the whole sale (stock document, journal, stock, the customer's open bill,
// the counter) in one transaction on the books writer.
#pragma once

#include "data/sqlite/compact_row_set.h"
#include "data/sqlite/database.h"
#include "domain/billing_cart.h"
#include "domain/sale_profit.h"
#include "domain/tax_accounting_engine.h"


#include <optional>

// What SAVE hands in: the cart and everything the screen shows about the sale.
struct SaleRequest {
    QList<BillingCartLine> cart;
    // The moment the sale is dated at (domain/document_moment.h).
    QDateTime moment;
    std::optional<qint64> partyCode; // 1001 walk-in, 1002 bank / UPI, or a customer's code
    QString partyLabel;
    QString paymentMode; // "CASH", "UPI" or "CREDIT"
    bool taxEnabled = false;
    // The linked customer's chart_of_accounts row; none for the walk-in and bank parties.
    std::optional<QVariantMap> customer;
};

// The sale as it was stored, for the profit preview and the printed invoice.
struct PostedSale {
    QString number;
    qint64 stockDocumentId = 0;
    qint64 journalId = 0;
    QString date;                 // the voucher_date stored
    billing::SaleFigures figures; // the total, the taxable value and the split, at the company's places
    QList<BillingCartLine> lines;
    std::optional<qint64> partyCode;
    QString partyLabel;
    std::optional<QVariantMap> customer;
    QString paymentMode;
    QDateTime moment;
    QString regime;
    TaxBreakdownResult taxes;
    double costOfGoods = 0.0;
    bool taxEnabled = false;
    bool interState = false;
};

class BillingStore {
public:
    explicit BillingStore(sqlite::Database& db) : m_db(db) {}

    // The number the next sale would be stored under, or nothing without a "SALES_INVOICE" row.
    std::optional<QString> nextInvoiceNumber();
    // Every product by name, as the counter's catalogue keeps them: the rows as read, each text in
    // one shared buffer, with no object made per cell.
    sqlite::CompactRowSet catalogue();

    // Writes the sale in one transaction: all of it, or (on any refusal or failure) nothing, the
    // counter included. The number is drawn inside the transaction.
    PostedSale commitSale(const SaleRequest& request);

private:
    sqlite::Database& m_db;
};
