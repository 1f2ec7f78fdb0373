// The sales and purchase registers' rules without any widget or SQL: the period's day test, the
// list row's texts, and what the duplicate-invoice sheet and the purchase detail dialog show of a
// stored document.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QUtf8StringView>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace registers {

// Whether a document dated `voucherDate` lies in the days `fromDay` to `toDay`, both whole days:
// a missing date fails; a text whose first ten characters are no YYYY-MM-DD date passes in every
// period; a from-day after the to-day leaves no readable date.
bool inPeriod(const QVariant& voucherDate, const QDate& fromDay, const QDate& toDay);
// The same test on a present date's stored text, read in place as UTF-8.
bool inPeriod(QUtf8StringView voucherDate, const QDate& fromDay, const QDate& toDay);

// The list row's texts: the number (empty when missing), the party ("Walk-in Customer" when
// missing), the date (its first ten characters) and the amount in whole units after `mark`.
QString listNumber(const QVariant& number);
QString listParty(const QVariant& partyName);
QString listDate(const QVariant& voucherDate);
QString listAmount(const QString& mark, const QVariant& total);

// A stored value as a real, `fallback` when it is missing.
double realOr(const QVariant& value, double fallback = 0.0);

// The sheet's line as a keyed map (id, name, qty, unit, price, tax_percent) from one row of the
// invoice line query: qty truncated without its sign, "PCS" without a unit, 18 without a rate.
QVariantMap duplicateInvoiceLine(const QVariantMap& lineRow);

// Whether the sheet looks up the document's party: a party code other than the walk-in 1001.
bool sheetLooksUpParty(const QVariant& partyCode);

struct SummaryRow {
    QString label;
    QString amount;
    bool bold = false;
};

struct DuplicateInvoiceText {
    QString name;
    QString taxText; // "Tax Config Rate: 18.0%"
    QString rate;
    QString qty; // "2 PCS"
    QString total;
};

// Everything the duplicate-invoice sheet shows, as text.
struct DuplicateInvoice {
    QString companyName;
    QString companyAddress;
    QString companyTaxLine; // "GSTIN: ... | Tel: ...", the regime's name for the number
    QString number;
    QString date;
    QString billTo;
    std::optional<QString> phoneLine; // "Phone: +91 ..." (the prefix under GST) only with a phone
    QString payment;                  // "PAYMENT: CASH"
    QList<DuplicateInvoiceText> lines;
    // "Taxable Subtotal:", the taxes above zero, then the bold "NET INCLUSIVE TOTAL:".
    QList<SummaryRow> summary;
};

// The sheet of the register row `document` over its sheet lines (duplicateInvoiceLine maps).
DuplicateInvoice duplicateInvoiceOf(const QVariantMap& document, const std::optional<QVariantMap>& profile,
                                    const QList<QVariantMap>& lines, const std::optional<QVariantMap>& party,
                                    const QString& mark, int decimals);

struct PurchaseDetailText {
    QString name;
    QString qty;
    QString rate;
    QString tax;
};

// Everything the purchase detail dialog shows, as text.
struct PurchaseDetail {
    qint64 id = 0;
    QString number; // "Purchase Serial Code: ..."
    QString date;   // "Timeline Date: ..."
    QString client; // "Client Account: ..."
    QString settlement;
    QList<PurchaseDetailText> lines;
    // The tax footer: the taxes of the document's regime above zero, then "TOTAL PURCHASE:".
    QList<SummaryRow> footer;
};

// The tax footer of the register row `document`: under "INDIAN_GST" (also when the regime is
// missing) its CGST, SGST and IGST above zero, under any other regime its one tax above zero by
// the regime's name and the `rates` its lines charged, then the total.
QList<SummaryRow> purchaseTaxFooter(const QVariantMap& document, const QString& mark, int decimals,
                                    const QList<double>& rates = {});
PurchaseDetail purchaseDetailOf(const QVariantMap& document, const QList<QVariantMap>& lines,
                                const QString& mark, int decimals);

} // namespace registers
