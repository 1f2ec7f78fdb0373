// The cart rules and texts of the counter.
#include "domain/billing_cart.h"

#include "domain/book_figures.h"
#include "domain/company_settings.h"
#include "domain/minor_units.h"
#include "domain/number_text.h"
#include "domain/tax_accounting_engine.h"

#include <cmath>

namespace billing {

// Only price, quantity and tax percent are passed on, one entry per cart line, in cart order.
QList<TaxableLine> taxableLines(const QList<BillingCartLine>& cart) {
    QList<TaxableLine> lines;
    lines.reserve(cart.size());
    for (const BillingCartLine& line : cart)
        lines.append({line.price, line.qty, line.taxPercent});
    return lines;
}

// A throwaway Settings holding only the regime and the company's state decides the question. The
// company's state is normalised here, and the customer's state is normalised through partyState().
bool saleIsInterState(const QString& regime, const QString& companyState, const QVariant& customerState) {
    company::Settings company;
    company.regime = regime;
    company.state = companyState.toUpper().trimmed();
    return company.isInterState(company.partyState(customerState));
}

// The engine works in minor units; real() turns each of its figures back into a double for
// display.
CartTotals totalsOf(const QList<BillingCartLine>& cart, bool taxEnabled, const TaxTreatment& treatment) {
    const BookFigures f = TaxAccountingEngine::cartFigures(taxableLines(cart), taxEnabled, treatment);
    return {f.real(f.taxable), f.real(f.tax), f.real(f.total), f.headsAsBreakdown()};
}

int lineIndexOf(const QList<BillingCartLine>& cart, qint64 productId) {
    for (int i = 0; i < cart.size(); ++i) {
        if (cart.at(i).id == productId)
            return i;
    }
    return -1;
}

// An invalid value, a null value, a non-number or an infinite or NaN result all read as 0. For
// example, "abc" gives 0 and "12.5" gives 12.5.
double realOf(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return 0.0;
    bool ok = false;
    const double v = value.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

QString unitOf(const QVariantMap& product) {
    return unitOf(product.value(QStringLiteral("unit")));
}

QString unitOf(const QVariant& unit) {
    return unit.isNull() ? QStringLiteral("PCS") : unit.toString();
}

void commitItem(QList<BillingCartLine>& cart, const QVariantMap& product, int index, qint64 qty,
                const QString& reference, double price) {
    const QString trimmed = reference.trimmed();
    // Any index outside the cart, -1 included, appends a new line, and a product without a
    // tax_percent gets kDefaultTaxPercent.
    if (index < 0 || index >= cart.size()) {
        const QVariant tax = product.value(QStringLiteral("tax_percent"));
        cart << BillingCartLine{.id = product.value(QStringLiteral("id")).toLongLong(),
                                .name = product.value(QStringLiteral("name")).toString(),
                                .qty = qty,
                                .unit = unitOf(product),
                                .price = price,
                                .taxPercent = tax.isNull() ? kDefaultTaxPercent : tax.toDouble(),
                                .itemReference = trimmed};
        return;
    }
    // A merge keeps the line's name, unit and tax percent. It replaces the price even when the new
    // one is lower, and keeps the old reference when the new one is blank.
    BillingCartLine& line = cart[index];
    line.qty += qty;
    line.price = price;
    if (!trimmed.isEmpty())
        line.itemReference = trimmed;
}

// Both amounts are rounded to the company's decimals before comparing. With 2 decimals, a price of
// 54.99 against a cost of 55.00 is below cost.
bool belowCost(double price, double cost, int decimals) {
    return money::Money::of(price, decimals) < money::Money::of(cost, decimals);
}

QString stockViolationText(const QVariant& liveStock, const QDate& day, double stockThen, double requested) {
    // The day and month are printed without zero padding, in day-month-year order.
    const QString dayText =
        QStringLiteral("%1-%2-%3")
            .arg(QString::number(day.day()), QString::number(day.month()), QString::number(day.year()));
    return QStringLiteral("BACKDATED STOCK VIOLATION!\n"
                          "• Current live stock is: %1\n"
                          "• Available stock on %2 was only: %3\n"
                          "You cannot sell %4 units on this date.")
        .arg(numtext::real(realOf(liveStock)), dayText, numtext::real(stockThen), numtext::real(requested));
}

// Both numbers are whole quantities and are printed as plain integers.
QString shelfStockText(qint64 quantity, qint64 shelfStock) {
    return QStringLiteral("Cannot adjust. Requested value (%1) exceeds shelf stock limit (%2).")
        .arg(QString::number(quantity), QString::number(shelfStock));
}

} // namespace billing
