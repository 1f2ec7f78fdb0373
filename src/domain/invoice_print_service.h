// InvoicePrintService: prints a sales invoice as the A4 tax or commercial invoice. Made for each
// print; holds no state.
#pragma once

#include "model/sales_invoice_model.h"

class InvoicePrintService {
public:
    // True once the invoice reached the print dialog, false after any failure (reported on the
    // console only).
    bool printSalesInvoice(const SalesInvoice& invoice) const;
};
