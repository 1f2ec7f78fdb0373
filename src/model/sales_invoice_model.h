// The sales invoice the billing screen prints: the document, its party and its lines, in cart order.
// A plain record: every field is given when it is made; it carries no behaviour.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

struct InvoiceItem {
    std::optional<qint64> productId;
    QString name;
    double price = 0.0;
    int qty = 0; // a whole number of units
    QString unit;
    double taxPercent = 0.0;
};

struct SalesInvoice {
    QString voucherNumber;
    QDateTime voucherDate;
    std::optional<qint64> partyCode; // none: no party account is linked
    QString partyName;
    QString partyAddress;
    QString partyPhone;
    QString partyGstin;
    QString paymentMode; // "CASH", "UPI" or "CREDIT"
    QList<InvoiceItem> items;
    bool taxEnabled = false; // false: every line prints with tax percent 0
};
