// The purchase entry rules. The totals follow the purchase posting's own reading of the bill (its
// tax rate of a product without one, its supplier state), so the grand total shown is the one posted.
#include "domain/purchase_entry_rules.h"
#include "domain/company_settings.h"

#include "domain/book_figures.h"
#include "domain/tax_accounting_engine.h"

#include "domain/stored_values.h"

#include "domain/money.h"
#include "domain/number_readers.h"
#include "domain/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace purchase {

namespace {

using stored::isMissing;

// Missing, non-numeric, NaN and infinite values all read as 0.0, so callers never see a non-finite
// stock, cost or tax.
double realOf(const QVariant& v) {
    if (isMissing(v))
        return 0.0;
    bool ok = false;
    const double value = v.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

QString textOf(const QVariantMap& row, const QString& key) {
    const QVariant v = row.value(key);
    return isMissing(v) ? QString() : v.toString();
}

// An empty or missing unit becomes "PCS". Unlike products::unitOf there is no list check and no
// upper-casing; stockBadgeText upper-cases for display.
QString unitOf(const QVariantMap& product) {
    const QString unit = textOf(product, QStringLiteral("unit"));
    return unit.isEmpty() ? QStringLiteral("PCS") : unit;
}

} // namespace

double stockOf(const QVariantMap& product) {
    return realOf(product.value(QStringLiteral("stock_quantity")));
}

double costOf(const QVariantMap& product) {
    return realOf(product.value(QStringLiteral("purchase_price")));
}

// The negated test sends zero, negatives and NaN to Out. Anything above 0 and up to 5 is Low: 5 is
// Low, 5.5 is Healthy.
StockStatus stockStatus(double stock) {
    if (!(stock > 0))
        return StockStatus::Out;
    return stock <= 5 ? StockStatus::Low : StockStatus::Healthy;
}

// Whole quantities show no decimals and others show three: 12.0 gives "12", 2.5 gives "2.500".
QString formatQuantity(double value) {
    return numtext::fixed(value, std::floor(value) == value ? 0 : 3);
}

QString stockBadgeText(const QVariantMap& product) {
    return formatQuantity(stockOf(product)) + QLatin1Char(' ') + unitOf(product).toUpper();
}

QString money(const QString& symbol, double amount, int decimals) {
    return money::text(amount, {symbol, decimals});
}

// Lower-cased once here; matchesCatalogue expects a query already lower-cased and trimmed by
// catalogueQuery, which makes the match case-blind.
CatalogueKey catalogueKeyOf(const QVariantMap& product) {
    return {textOf(product, QStringLiteral("name")).toLower(),
            textOf(product, QStringLiteral("barcode")).toLower()};
}

QString catalogueQuery(const QString& text) {
    return text.toLower().trimmed();
}

bool matchesCatalogue(const CatalogueKey& key, const QString& query) {
    return query.isEmpty() || key.name.contains(query) || key.barcode.contains(query);
}

// Blank or unreadable text gives 1, so a line added with an empty quantity field holds one unit.
qint64 readQuantity(const QString& text) {
    const numread::Reading<qint64> reading = numread::readWholeNumber(text.trimmed());
    return reading ? *reading.value : 1;
}

double readCost(const QString& text, const QVariantMap& product) {
    // A negative rate would book negative stock value and drag the average cost below zero.
    const numread::Reading<double> reading = numread::readDecimal(text.trimmed());
    // Falls back to the product's stored cost when the text does not read or is negative.
    return reading && *reading.value >= 0 ? *reading.value : costOf(product);
}

CartLine cartLineOf(const QVariantMap& product, qint64 qty, double cost) {
    const QVariant tax = product.value(QStringLiteral("tax_percent"));
    // A missing tax takes 18.0. A present but unreadable one reads as 0 through realOf.
    return {.id = product.value(QStringLiteral("id")).toLongLong(),
            .name = textOf(product, QStringLiteral("name")),
            .unit = unitOf(product),
            .qty = qty,
            .cost = cost,
            .taxPercent = isMissing(tax) ? 18.0 : realOf(tax)};
}

// A quantity of zero or less is refused without touching the cart. A product already held has its
// quantity and cost replaced, not added to; it keeps its place, name, unit and tax.
bool mergeIntoCart(QList<CartLine>& cart, const CartLine& line) {
    if (line.qty <= 0)
        return false;
    for (CartLine& held : cart) {
        if (held.id == line.id) {
            held.qty = line.qty;
            held.cost = line.cost;
            return true;
        }
    }
    cart.append(line);
    return true;
}

// Any step of zero or less counts as a step down, and stepping down at quantity 1 removes the
// line. An index outside the cart is ignored.
void stepLine(QList<CartLine>& cart, int index, int step) {
    if (index < 0 || index >= cart.size())
        return;
    CartLine& line = cart[index];
    if (step > 0)
        ++line.qty;
    else if (line.qty > 1)
        --line.qty;
    else
        cart.removeAt(index);
}

QString supplierStateOf(const std::optional<QVariantMap>& supplier, const QString& companyState) {
    // Only the state is set on the settings, so partyState sees a company with this state and
    // nothing else. No supplier gives a null state.
    company::Settings company;
    company.state = companyState;
    return company.partyState(supplier ? supplier->value(QStringLiteral("state_region")) : QVariant());
}

bool isInterState(const QString& regime, const QString& companyState, const QString& supplierState) {
    company::Settings company;
    company.regime = regime;
    company.state = companyState;
    return company.isInterState(supplierState);
}

QString quantityFieldError(const QString& text) {
    // A blank field returns whatever wholeFieldError gave for it; only a text that reads must be
    // above zero.
    if (const QString error = numread::wholeFieldError(text); !error.isEmpty() || numread::isBlank(text))
        return error;
    return readQuantity(text) > 0 ? QString()
                                  : QStringLiteral("Please enter a valid quantity greater than 0");
}

QString costFieldError(const QString& text, int places) {
    if (const QString error = numread::decimalFieldError(text); !error.isEmpty() || numread::isBlank(text))
        return error;
    return money::fitsPlaces(text.trimmed(), places) ? QString() : money::tooManyPlacesText(places);
}

// Only lines with a positive rate and a positive value contribute their rate to the label.
QString inputTaxLabel(const QList<CartLine>& cart, const QString& regime) {
    const company::Settings company = company::settingsUnder(regime);
    QList<double> rates;
    for (const CartLine& line : cart)
        if (line.taxPercent > 0 && line.cost * double(line.qty) > 0)
            rates << line.taxPercent;
    return company.oneTaxLabel(QStringLiteral("Purchase Input"), rates) + QLatin1Char(':');
}

InwardTaxMetrics inwardTaxMetrics(const QList<CartLine>& cart, const QString& regime, bool interState,
                                  int places) {
    // Value and tax are summed unrounded over every line, and BookFigures rounds and splits the
    // totals once. Lines of 100×1 at 18% and 50×2 at 5% give a value of 200 and a tax of 23.
    double value = 0.0;
    double tax = 0.0;
    for (const CartLine& line : cart) {
        const double amount = line.cost * double(line.qty);
        value += amount;
        tax += amount * line.taxPercent / 100;
    }
    const BookFigures f = BookFigures::of({regime, interState, places}, value, tax);
    return {.subtotal = f.real(f.taxable),
            .total_tax = f.real(f.tax),
            .cgst = f.real(f.heads.cgst),
            .sgst = f.real(f.heads.sgst),
            .igst = f.real(f.heads.igst),
            .vat = f.real(f.heads.vat),
            .grand_total = f.real(f.total)};
}

bool isSupplierAccount(const QVariantMap& account) {
    return account.value(QStringLiteral("account_type")).toString() == QStringLiteral("SUPPLIER");
}

QString supplierQuery(const QString& text) {
    return text.toLower().trimmed();
}

// The query is taken as supplierQuery left it; the phone is compared without lower-casing.
bool matchesSupplier(const QVariantMap& account, const QString& query) {
    if (query.isEmpty())
        return true;
    return textOf(account, QStringLiteral("name")).toLower().contains(query) ||
           textOf(account, QStringLiteral("phone")).contains(query) ||
           textOf(account, QStringLiteral("state_region")).toLower().contains(query);
}

QString supplierEntryDetail(const QVariantMap& account, const QString& companyState) {
    const QVariant state = account.value(QStringLiteral("state_region"));
    // A supplier with no state is shown under the company's state.
    return QStringLiteral("State: ") + (isMissing(state) ? companyState : state.toString()) +
           QStringLiteral(" | ") + textOf(account, QStringLiteral("account_type"));
}

QString supplierCardText(const QVariantMap& account) {
    return textOf(account, QStringLiteral("name")) + QStringLiteral(" [") +
           textOf(account, QStringLiteral("account_type")) + QLatin1Char(']');
}

// The first BANK account in the list's order.
std::optional<QVariantMap> firstBankAccount(const QList<QVariantMap>& cashBank) {
    for (const QVariantMap& account : cashBank)
        if (account.value(QStringLiteral("account_type")).toString() == QStringLiteral("BANK"))
            return account;
    return std::nullopt;
}

QString bankCardText(const QList<QVariantMap>& cashBank) {
    const std::optional<QVariantMap> bank = firstBankAccount(cashBank);
    if (!bank)
        return QStringLiteral("Default Bank Ledger");
    const QVariant name = bank->value(QStringLiteral("name"));
    return isMissing(name) ? QStringLiteral("Linked Bank Account") : name.toString();
}

// CASH maps to 1001. UPI maps to the first bank account's code when that code reads as an integer,
// else to 1002. Any other mode has no settlement account.
std::optional<qint64> settlementAccount(const QString& mode, const QList<QVariantMap>& cashBank) {
    if (mode == QStringLiteral("CASH"))
        return 1001;
    if (mode != QStringLiteral("UPI"))
        return std::nullopt;
    const std::optional<QVariantMap> bank = firstBankAccount(cashBank);
    if (!bank)
        return 1002;
    bool ok = false;
    const qint64 code = bank->value(QStringLiteral("code")).toString().toLongLong(&ok);
    return ok ? code : 1002;
}

QList<QVariantMap> postingRows(const QList<CartLine>& cart) {
    QList<QVariantMap> rows;
    rows.reserve(cart.size());
    for (const CartLine& line : cart)
        rows.append(QVariantMap{{QStringLiteral("id"), line.id},
                                {QStringLiteral("name"), line.name},
                                {QStringLiteral("unit"), line.unit},
                                {QStringLiteral("qty"), line.qty},
                                {QStringLiteral("cost"), line.cost},
                                {QStringLiteral("tax_percent"), line.taxPercent}});
    return rows;
}

QList<PurchaseItem> printItemsOf(const QList<CartLine>& cart) {
    QList<PurchaseItem> items;
    items.reserve(cart.size());
    for (const CartLine& line : cart)
        items.append(
            PurchaseItem{.productId = line.id,
                         .name = line.name.isEmpty() ? QStringLiteral("Item") : line.name,
                         .price = line.cost,
                         .qty = int(std::clamp<qint64>(line.qty, 0, std::numeric_limits<int>::max())),
                         .unit = line.unit.isEmpty() ? QStringLiteral("PCS") : line.unit,
                         .taxPercent = line.taxPercent});
    return items;
}

} // namespace purchase
