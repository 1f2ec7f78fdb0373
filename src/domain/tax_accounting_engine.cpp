// The tax split by regime and the cart totals. The engine never decides whether a supply is
// inter-state: each caller passes that in.
#include "domain/tax_accounting_engine.h"

#include "domain/book_figures.h"
#include "domain/company_settings.h"

#include <QMetaType>

#include <optional>

namespace {

constexpr double kDefaultTaxPercent = 18.0;

bool isIntegerType(int typeId) {
    switch (typeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

bool isRealType(int typeId) {
    return typeId == QMetaType::Double || typeId == QMetaType::Float;
}

// An integer, a real, or a text that reads as a decimal number; nothing otherwise.
std::optional<double> readNumber(const QVariant& value) {
    const int type = value.metaType().id();
    if (isIntegerType(type) || isRealType(type))
        return value.toDouble();
    if (type == QMetaType::QString) {
        bool ok = false;
        const double parsed = value.toString().trimmed().toDouble(&ok);
        if (ok)
            return parsed;
    }
    return std::nullopt;
}

// Quantities count only when held as whole numbers: an integer, or a text that reads as one.
// A real, even 2.0, counts as nothing, so a cart line must carry its qty as an integer.
qint64 readQuantity(const QVariant& value) {
    const int type = value.metaType().id();
    if (isIntegerType(type))
        return value.toLongLong();
    if (type == QMetaType::QString) {
        bool ok = false;
        const qint64 parsed = value.toString().trimmed().toLongLong(&ok, 10);
        if (ok)
            return parsed;
    }
    return 0;
}

struct CartSums {
    double value = 0.0;
    double tax = 0.0;
};

// Nothing rounded: the value first over every line, then the tax, in the lines' order.
CartSums sumsOf(const QList<TaxableLine>& lines, bool taxEnabled) {
    CartSums sums;
    for (const TaxableLine& line : lines)
        sums.value += line.price * double(line.qty);
    if (taxEnabled) {
        for (const TaxableLine& line : lines)
            sums.tax += line.price * double(line.qty) * (line.taxPercent / 100.0);
    }
    return sums;
}

} // namespace

TaxBreakdownResult TaxAccountingEngine::computeBreakdown(bool isInterState, const QString& regime,
                                                         double taxAmount) {
    // NaN is not "0 or less" and goes on to the split, so that a bad total stays visible.
    if (taxAmount <= 0.0)
        return {};
    TaxBreakdownResult result;
    if (company::isIndianGst(regime.toUpper())) {
        if (isInterState) {
            result.igst = taxAmount;
        } else {
            result.cgst = taxAmount / 2.0;
            result.sgst = taxAmount / 2.0;
        }
    } else {
        // "UAE_VAT", "US_SALES_TAX" and any other regime book a single tax.
        result.vat = taxAmount;
    }
    return result;
}

TaxHeads TaxHeads::of(const TaxBreakdownResult& split, int places) {
    using money::Money;
    return {Money::of(split.cgst, places), Money::of(split.sgst, places), Money::of(split.igst, places),
            Money::of(split.vat, places)};
}

TaxBreakdownResult TaxHeads::toBreakdown(int places) const {
    return {cgst.toDouble(places), sgst.toDouble(places), igst.toDouble(places), vat.toDouble(places)};
}

BookFigures BookFigures::of(const TaxTreatment& treatment, double taxable, double taxAmount) {
    BookFigures f;
    f.places = treatment.places;
    f.taxable = money::Money::of(taxable, f.places);
    f.heads = TaxHeads::of(
        TaxAccountingEngine::computeBreakdown(treatment.interState, treatment.regime, taxAmount), f.places);
    // Added in minor units, so that the total is exactly what its parts print as.
    f.tax = f.heads.sum();
    f.total = f.taxable + f.tax;
    return f;
}

TaxBreakdownResult TaxAccountingEngine::computeBreakdown(bool isInterState, const QString& regime,
                                                         double taxAmount, int places) {
    TaxBreakdownResult split = computeBreakdown(isInterState, regime, taxAmount);
    for (double* head : {&split.cgst, &split.sgst, &split.igst, &split.vat})
        *head = money::round(*head, places);
    return split;
}

BookFigures TaxAccountingEngine::cartFigures(const QList<TaxableLine>& lines, bool taxEnabled,
                                             const TaxTreatment& treatment) {
    const CartSums sums = sumsOf(lines, taxEnabled);
    return BookFigures::of(treatment, sums.value, sums.tax);
}

QVariantMap TaxAccountingEngine::calculateTaxBreakdownMetrics(const QList<QVariantMap>& items,
                                                              bool taxEnabled) {
    QList<TaxableLine> lines;
    lines.reserve(items.size());
    for (const QVariantMap& item : items)
        lines.append({readNumber(item.value(QStringLiteral("price"))).value_or(0.0),
                      readQuantity(item.value(QStringLiteral("qty"))),
                      readNumber(item.value(QStringLiteral("tax_percent"))).value_or(kDefaultTaxPercent)});
    const CartSums sums = sumsOf(lines, taxEnabled);
    return {{QStringLiteral("subtotal"), sums.value},
            {QStringLiteral("tax"), sums.tax},
            {QStringLiteral("grand_total"), sums.value + sums.tax}};
}
