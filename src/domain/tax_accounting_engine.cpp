// The tax split by regime and the cart totals. The engine never decides whether a supply is
// inter-state: each caller passes that in.
#include "domain/tax_accounting_engine.h"

#include "domain/money.h"

#include <QMetaType>

#include <cmath>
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
double readQuantity(const QVariant& value) {
    const int type = value.metaType().id();
    if (isIntegerType(type))
        return double(value.toLongLong());
    if (type == QMetaType::QString) {
        bool ok = false;
        const qint64 parsed = value.toString().trimmed().toLongLong(&ok, 10);
        if (ok)
            return double(parsed);
    }
    return 0.0;
}

} // namespace

TaxBreakdownResult TaxAccountingEngine::computeBreakdown(bool isInterState, const QString& regime,
                                                         double taxAmount) {
    // NaN is not "0 or less" and goes on to the split, so that a bad total stays visible.
    if (taxAmount <= 0.0)
        return {};
    const QString code = regime.toUpper();
    TaxBreakdownResult result;
    if (code == QLatin1String("INDIAN_GST")) {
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

TaxBreakdownResult TaxAccountingEngine::computeBreakdown(bool isInterState, const QString& regime,
                                                         double taxAmount, int places) {
    TaxBreakdownResult split = computeBreakdown(isInterState, regime, taxAmount);
    for (double* head : {&split.cgst, &split.sgst, &split.igst, &split.vat})
        *head = money::round(*head, places);
    return split;
}

DocumentFigures TaxAccountingEngine::documentFigures(bool isInterState, const QString& regime, double taxable,
                                                     double taxAmount, int places) {
    DocumentFigures f;
    f.taxable = money::round(taxable, places);
    f.heads = computeBreakdown(isInterState, regime, taxAmount, places);
    // Added in minor units, so that the total is exactly what its parts print as.
    const qint64 taxMinor = money::toMinor(f.heads.cgst, places) + money::toMinor(f.heads.sgst, places) +
                            money::toMinor(f.heads.igst, places) + money::toMinor(f.heads.vat, places);
    f.tax = std::isnan(taxAmount) ? taxAmount : money::fromMinor(taxMinor, places);
    f.total = std::isnan(taxable) || std::isnan(taxAmount)
                  ? taxable + taxAmount
                  : money::fromMinor(money::toMinor(f.taxable, places) + taxMinor, places);
    return f;
}

QVariantMap TaxAccountingEngine::calculateTaxBreakdownMetrics(const QList<QVariantMap>& items,
                                                              bool taxEnabled) {
    double subtotal = 0.0;
    for (const QVariantMap& item : items)
        subtotal += readNumber(item.value(QStringLiteral("price"))).value_or(0.0) *
                    readQuantity(item.value(QStringLiteral("qty")));

    double tax = 0.0;
    if (taxEnabled) {
        for (const QVariantMap& item : items) {
            const double price = readNumber(item.value(QStringLiteral("price"))).value_or(0.0);
            const double quantity = readQuantity(item.value(QStringLiteral("qty")));
            const double rate =
                readNumber(item.value(QStringLiteral("tax_percent"))).value_or(kDefaultTaxPercent);
            tax += price * quantity * (rate / 100.0);
        }
    }
    return {{QStringLiteral("subtotal"), subtotal},
            {QStringLiteral("tax"), tax},
            {QStringLiteral("grand_total"), subtotal + tax}};
}
