// SalesReturnPrintService: prints a credit note (sales return) through the shared A4 print pipeline. Made for
// each print; holds no state.
#pragma once

#include "model/sales_return_model.h"

class SalesReturnPrintService {
public:
    // True once the document reached the print dialog, false after any failure (reported on the
    // console only).
    bool printSalesReturnVoucher(const SalesReturnVoucher& document) const;
};
