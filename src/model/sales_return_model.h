// The credit note (sales return) the credit note screen prints, with the invoice it returns against.
// A plain record: the common fields of a trade document (trade_document.h) and its own.
#pragma once

#include "model/trade_document.h"

using SalesReturnItem = DocumentLine;

struct SalesReturnVoucher : TradeDocument {
    QString originalBillRef; // number of the document returned against
};
