// The counter's cart: its lines and totals, and the rules an entry meets before it joins the cart
// (the stock of the invoice day, the purchase cost) with the texts the operator reads when not.
#pragma once

#include "domain/tax_accounting_engine.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

// One product in the cart; a product never has two lines. qty is a whole number above 0.
struct BillingCartLine {
    qint64 id = 0;
    QString name;
    qint64 qty = 0;
    QString unit = QStringLiteral("PCS");
    double price = 0.0;
    double taxPercent = 18.0;
    QString itemReference;
};

namespace billing {

inline const QString kWalkInLabel = QStringLiteral("Walk-In / Cash in Hand Client");
inline const QString kNoCustomerLabel = QStringLiteral("Select a Customer Account Link...");
inline constexpr double kDefaultTaxPercent = 18.0;

// The cart's lines as the tax split reads them.
QList<TaxableLine> taxableLines(const QList<BillingCartLine>& cart);

// Within Indian GST a sale crosses states when the customer's state (upper-cased and trimmed; the
// company's when the customer has none or there is no customer) is not the company's.
bool saleIsInterState(const QString& regime, const QString& companyState, const QVariant& customerState);

// The cart's figures as the sale books them: the subtotal and each tax head in whole minor units,
// the tax as the heads add up and the grand total as their sum.
struct CartTotals {
    double subtotal = 0.0;
    double tax = 0.0;
    double grandTotal = 0.0;
    TaxBreakdownResult heads;
};
CartTotals totalsOf(const QList<BillingCartLine>& cart, bool taxEnabled, const TaxTreatment& treatment = {});

// The index of the product's line, or -1.
int lineIndexOf(const QList<BillingCartLine>& cart, qint64 productId);

// Appends the product as a new line (index -1), or adds `qty` to the line at `index`, taking the
// new price and, when it is not blank, the new reference.
void commitItem(QList<BillingCartLine>& cart, const QVariantMap& product, int index, qint64 qty,
                const QString& reference, double price);

// A product column read as a real: 0 when absent or not a number.
double realOf(const QVariant& value);
// The product's unit, "PCS" when it has none.
QString unitOf(const QVariantMap& product);
// The same of a unit column's value.
QString unitOf(const QVariant& unit);

// Below cost counts in minor units of the company's decimals: a cost of 55.000000001 is not above
// a price of 55.00.
bool belowCost(double price, double cost, int decimals);

// The four lines of the refusal to sell more than the invoice day held.
QString stockViolationText(const QVariant& liveStock, const QDate& day, double stockThen, double requested);
QString shelfStockText(qint64 quantity, qint64 shelfStock);

} // namespace billing
