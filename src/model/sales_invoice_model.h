// The sales invoice the billing screen prints: the document, its party and its lines, in cart order.
// A plain record: the common fields of a trade document (trade_document.h) and its own.
#pragma once

#include "model/trade_document.h"

using InvoiceItem = DocumentLine;

struct SalesInvoice : TradeDocument {};
