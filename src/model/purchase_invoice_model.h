// The purchase bill the purchase entry screen prints; a line's price is its purchase cost.
// A plain record: the common fields of a trade document (trade_document.h) and its own.
#pragma once

#include "model/trade_document.h"

using PurchaseItem = DocumentLine;

struct PurchaseInvoice : TradeDocument {
    // The supplier's own number of the bill, printed beside ours; empty: none was recorded.
    QString supplierBillNo;
};
