// The debit note (purchase return) the debit note screen prints, with the bill it returns against.
// A plain record: the common fields of a trade document (trade_document.h) and its own.
#pragma once

#include "model/trade_document.h"

using PurchaseReturnItem = DocumentLine;

struct PurchaseReturnVoucher : TradeDocument {
    QString originalBillRef; // number of the document returned against
};
