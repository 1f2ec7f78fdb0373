// What the post-sale preview reads off a stored sale: the profit and margin, and the tax rows of
// its totals, worked out from the sale's figures.
#pragma once

#include "domain/tax_accounting_engine.h"

#include <QList>
#include <QString>

namespace billing {

struct SaleProfit {
    double total = 0.0;
    double deductedTax = 0.0;
    double profit = 0.0;
    double margin = 0.0; // percent of the cost of goods; 0 without a cost
};

// A stored sale's figures at the company's places.
struct SaleFigures {
    double total = 0.0;    // the grand total
    double subtotal = 0.0; // the taxable value
    TaxBreakdownResult taxes;
};

// With tax on, the whole tax of the sale is deducted, whichever heads it went to.
SaleProfit saleProfit(const SaleFigures& sale, double costOfGoods, bool taxEnabled);

struct TaxRow {
    QString label;
    double amount = 0.0;
};
// The tax rows of the totals: none with tax off; CGST and SGST within the state, one IGST row
// across states, one row of the regime's own tax ("VAT", "Sales Tax") under any other regime.
QList<TaxRow> taxRows(const SaleFigures& sale, bool taxEnabled, bool interState, const QString& regime);

} // namespace billing
