// The preview's figures.
#include "domain/sale_profit.h"

#include "domain/billing_cart.h"
#include "domain/company_settings.h"

namespace billing {

double figureOf(const QVariantMap& header, const QString& key) {
    return realOf(header.value(key));
}

SaleProfit saleProfit(const QVariantMap& header, double costOfGoods, bool taxEnabled) {
    SaleProfit p;
    p.total = figureOf(header, QStringLiteral("total_amount"));
    if (taxEnabled)
        p.deductedTax =
            figureOf(header, QStringLiteral("cgst_total")) + figureOf(header, QStringLiteral("sgst_total")) +
            figureOf(header, QStringLiteral("igst_total")) + figureOf(header, QStringLiteral("vat_total"));
    p.profit = p.total - p.deductedTax - costOfGoods;
    p.margin = costOfGoods > 0.0 ? p.profit / costOfGoods * 100.0 : 0.0;
    return p;
}

QList<TaxRow> taxRows(const QVariantMap& header, bool taxEnabled, bool interState, const QString& regime) {
    if (!taxEnabled)
        return {};
    const company::Settings company = company::settingsUnder(regime);
    if (!company.isIndianGst())
        return {{company.taxLabel(), figureOf(header, QStringLiteral("vat_total"))}};
    if (interState)
        return {{QStringLiteral("IGST"), figureOf(header, QStringLiteral("igst_total"))}};
    return {{QStringLiteral("CGST"), figureOf(header, QStringLiteral("cgst_total"))},
            {QStringLiteral("SGST"), figureOf(header, QStringLiteral("sgst_total"))}};
}

} // namespace billing
