// What the post-sale preview reads off a stored sale: the profit and margin, and the tax rows of
// its totals, worked out from the sale's header figures.
#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

namespace billing {

struct SaleProfit {
    double total = 0.0;
    double deductedTax = 0.0;
    double profit = 0.0;
    double margin = 0.0; // percent of the cost of goods; 0 without a cost
};

// `header` carries total_amount and the four tax parts (cgst_total, sgst_total, igst_total,
// vat_total; each 0 when missing). With tax on, the whole tax of the sale is deducted, whichever
// heads it went to.
SaleProfit saleProfit(const QVariantMap& header, double costOfGoods, bool taxEnabled);

struct TaxRow {
    QString label;
    double amount = 0.0;
};
// The tax rows of the totals: none with tax off; CGST and SGST within the state, one IGST row
// across states, one row of the regime's own tax ("VAT", "Sales Tax") under any other regime.
QList<TaxRow> taxRows(const QVariantMap& header, bool taxEnabled, bool interState, const QString& regime);

// A header figure as a number: 0 when missing or not a number.
double figureOf(const QVariantMap& header, const QString& key);

} // namespace billing
