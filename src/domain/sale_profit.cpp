// The preview's figures.
#include "domain/sale_profit.h"

#include "domain/company_settings.h"

namespace billing {

// Profit is the total less every tax head (deducted only with tax on) and the cost: a total of
// 1180 with CGST 90, SGST 90 and cost 800 gives profit 200 and margin 25; a cost of 0 or less
// gives margin 0 instead of dividing.
SaleProfit saleProfit(const SaleFigures& sale, double costOfGoods, bool taxEnabled) {
    SaleProfit p;
    p.total = sale.total;
    if (taxEnabled)
        p.deductedTax = sale.taxes.cgst + sale.taxes.sgst + sale.taxes.igst + sale.taxes.vat;
    p.profit = p.total - p.deductedTax - costOfGoods;
    p.margin = costOfGoods > 0.0 ? p.profit / costOfGoods * 100.0 : 0.0;
    return p;
}

QList<TaxRow> taxRows(const SaleFigures& sale, bool taxEnabled, bool interState, const QString& regime) {
    if (!taxEnabled)
        return {};
    const company::Settings company = company::settingsUnder(regime);
    // Any regime but Indian GST shows a single row carrying the vat head, under the regime's own
    // tax label.
    if (!company.isIndianGst())
        return {{company.taxLabel(), sale.taxes.vat}};
    if (interState)
        return {{QStringLiteral("IGST"), sale.taxes.igst}};
    return {{QStringLiteral("CGST"), sale.taxes.cgst}, {QStringLiteral("SGST"), sale.taxes.sgst}};
}

} // namespace billing
