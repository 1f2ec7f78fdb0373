// PurchaseReturnPrintService: prints a debit note (purchase return) through the shared A4 print pipeline.
// Made for each print; holds no state.
#pragma once

#include "model/purchase_return_model.h"

class PurchaseReturnPrintService {
public:
    // True once the document reached the print dialog, false after any failure (reported on the
    // console only).
    bool printPurchaseReturnVoucher(const PurchaseReturnVoucher& document) const;
};
