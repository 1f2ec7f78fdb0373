// The debit note (purchase return) the debit note screen prints, with the bill it returns against.
// A plain record: every field is given when it is made; it carries no behaviour.
#pragma once

#include "model/document_line.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

using PurchaseReturnItem = DocumentLine;

struct PurchaseReturnVoucher {
    QString voucherNumber;
    QString originalBillRef; // number of the document returned against
    QDateTime voucherDate;
    std::optional<qint64> partyCode; // none: no party account is linked
    QString partyName;
    QString partyAddress;
    QString partyPhone;
    QString partyGstin;
    QString paymentMode; // "CASH", "UPI" or "CREDIT"
    QList<PurchaseReturnItem> items;
    bool taxEnabled = false; // false: every line prints with tax percent 0
    // An Indian GST supply across states: its tax prints as one IGST amount, not CGST and SGST
    // halves. Left false, the document prints the within-state split.
    bool interState = false;
    // A copy printed again from a register: every page says it is a duplicate.
    bool duplicateCopy = false;
};
