// The stock document views' rules without any widget or SQL: the kind of a stock document, the
// inspector's reading of stored amounts, the item ledger's display rows and the searches of the
// product shelf and the document list.
#pragma once

#include "domain/money.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace stock_views {

// The kind code of a stock document: its stored voucher_type, or (NULL or empty) the code its
// number and then its direction give: "INV/", "PUR/", "SRN/", "PRN/" in any letter case, else
// "PURCHASE_BILL" for "INWARD" and "SALES_INVOICE" for anything else.
QString documentKindCode(const QVariant& voucherType, const QVariant& number, const QVariant& direction);
// The code as shown: every "_" a blank.
QString kindLabel(const QString& code);

// A stored value as a real: 0 for NULL, the number for a number, 1 or 0 for a flag, a text read
// as a decimal (0 when it is not one).
double forceToDouble(const QVariant& value);

// One row of the item ledger's table.
struct ItemMovementDisplayRow {
    QString date;
    QString voucherNo;
    QString type; // "INWARD" or "OUTWARD"
    QString particulars;
    double delta = 0.0;
    double rate = 0.0;
    double cost = 0.0;
    double runningStock = 0.0;
};

// One stored movement line as the table shows it, `running` the stock after it: "-" for a
// document without a date, "SYS-TRK" without a number, "Inventory Movement Log" for a line
// without a name, 0 for a missing stock, rate or cost.
ItemMovementDisplayRow movementDisplayRow(const QVariant& date, const QVariant& number, const QVariant& stock,
                                          const QVariant& itemName, const QVariant& rate,
                                          const QVariant& cost, double running);

// The ledger's rows (oldest first, as the movement query yields them) as the table shows them,
// newest first.
QList<ItemMovementDisplayRow> itemMovementDisplayRows(const QList<QVariantMap>& ledger);

// The table's texts: the calendar day of a date, a rate or cost ("-" when not above 0), the
// delta ("+" for stock in) and the running stock.
QString dayOf(const QString& date);
QString rateText(double value, const money::Format& format);
// The amount in the company's form.
QString moneyText(double amount, const money::Format& format);
QString deltaText(double delta);
QString quantityText(double value);

// A searched field as a search compares it, made once per row: lower-cased; empty for NULL,
// which no search text is held by.
QString searchedText(const QVariant& field);
// Whether one of a row's searched texts holds `lowered` (a query already lower-cased).
bool holdsSearch(const QStringList& searchedTexts, const QString& lowered);

// Whether a product row's name, barcode or item code holds `query` (already trimmed and
// lower-cased).
bool matchesProductSearch(const QVariant& name, const QVariant& barcode, const QVariant& itemCode,
                          const QString& query);

// Whether a stock document is listed for the search text as typed (not trimmed): its number or
// its party name holds the lower-cased text.
bool matchesDocumentSearch(const QVariant& number, const QVariant& partyName, const QString& searchText);

} // namespace stock_views
