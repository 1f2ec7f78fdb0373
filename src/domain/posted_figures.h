// The figures of a stock document as it was posted, read back from its stored row: what a screen
// that has frozen its document shows until NEW, rather than what its cart would total today.
#pragma once

#include "domain/tax_accounting_engine.h"

#include <QVariantMap>

namespace posted {

struct Figures {
    double subtotal = 0.0; // the total less its tax heads
    double tax = 0.0;      // the four heads together
    double cgst = 0.0;
    double sgst = 0.0;
    double igst = 0.0;
    double vat = 0.0;
    double total = 0.0;
};

// From a row with total_amount, cgst_total, sgst_total, igst_total and vat_total (a NULL as 0),
// the subtotal worked out in whole minor units at `places`.
Figures figuresOf(const QVariantMap& row, int places);
// The same from the heads and the total as a posting hands them back.
Figures figuresOf(const TaxBreakdownResult& heads, double total, int places);

} // namespace posted
