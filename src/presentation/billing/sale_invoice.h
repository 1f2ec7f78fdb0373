// The invoice of a stored sale, as PRINT and the profit preview print it: made from what the sale
// commit stored, never from the screen as it stands after the save.
#pragma once

#include "data/stores/billing_store.h"
#include "model/sales_invoice_model.h"

// The party is the linked customer (name, address, phone, GSTIN), or "Walk-in Customer" with
// empty details; an inter-state sale prints its tax as IGST.
SalesInvoice invoiceOf(const PostedSale& sale);
