// PurchasePrintService: prints a purchase bill through the shared A4 print pipeline. Made for each print;
// holds no state.
#pragma once

#include "model/purchase_invoice_model.h"

class PurchasePrintService {
public:
    // True once the document reached the print dialog, false after any failure (reported on the
    // console only).
    bool printPurchaseInvoice(const PurchaseInvoice& document) const;
};
