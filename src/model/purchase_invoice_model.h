// The purchase bill the purchase entry screen prints; a line's price is its purchase cost.
// A plain record: every field is given when it is made; it carries no behaviour.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

struct PurchaseItem {
    std::optional<qint64> productId;
    QString name;
    double price = 0.0;
    int qty = 0; // a whole number of units
    QString unit;
    double taxPercent = 0.0;
};

struct PurchaseInvoice {
    QString voucherNumber;
    QDateTime voucherDate;
    std::optional<qint64> partyCode; // none: no party account is linked
    QString partyName;
    QString partyAddress;
    QString partyPhone;
    QString partyGstin;
    QString paymentMode; // "CASH", "UPI" or "CREDIT"
    QList<PurchaseItem> items;
    bool taxEnabled = false; // false: every line prints with tax percent 0
};
