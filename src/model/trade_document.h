// What the four trade documents print in common: the document, its party, its lines in order and
// how its tax prints. A plain record: every field is given when it is made; it carries no
// behaviour.
#pragma once

#include "model/document_line.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

struct TradeDocument {
    QString voucherNumber;
    QDateTime voucherDate;
    std::optional<qint64> partyCode; // none: no party account is linked
    QString partyName;
    QString partyAddress;
    QString partyPhone;
    QString partyGstin;
    QString paymentMode; // "CASH", "UPI" or "CREDIT"
    QList<DocumentLine> items;
    bool taxEnabled = false; // false: every line prints with tax percent 0
    // An Indian GST supply across states: its tax prints as one IGST amount, not CGST and SGST
    // halves. Left false, the document prints the within-state split.
    bool interState = false;
    // A copy printed again from a register: every page says it is a duplicate.
    bool duplicateCopy = false;
};
