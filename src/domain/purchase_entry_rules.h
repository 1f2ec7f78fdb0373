// The rules of the purchase entry screen, kept apart from its widgets: what a catalogue row and a
// stock badge show, how the quantity and cost dialog reads what was typed, how the cart merges and
// steps its lines, the cart's totals and tax split, the supplier picker's search, the settlement
// account, and the bill the screen prints.
#pragma once

#include "model/purchase_invoice_model.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace purchase {

inline const QString kWalkInName = QStringLiteral("Walk-in / Immediate Purchase");
inline const QString kDefaultPreview = QStringLiteral("PUR/26-27/0001");

// One product in the cart.
struct CartLine {
    qint64 id = 0;
    QString name;
    QString unit;
    qint64 qty = 0; // whole units, above 0
    double cost = 0.0;
    double taxPercent = 0.0;
};

// --- the catalogue
// A product's stock and cost as reals, 0 when missing or not a number.
double stockOf(const QVariantMap& product);
double costOf(const QVariantMap& product);
enum class StockStatus { Out, Low, Healthy };
// Out at 0 or less, low above 0 up to 5, healthy above 5.
StockStatus stockStatus(double stock);
// A whole value without decimals (12, -2), any other with 3 (2.250).
QString formatQuantity(double value);
// The badge: the stock and the unit in upper case ("PCS" when the product has none).
QString stockBadgeText(const QVariantMap& product);
// The currency mark followed by the amount with `decimals` decimals.
QString money(const QString& symbol, double amount, int decimals);

// What the catalogue search compares: the name and the barcode in lower case.
struct CatalogueKey {
    QString name;
    QString barcode;
};
CatalogueKey catalogueKeyOf(const QVariantMap& product);
// `query` lower-cased and trimmed; an empty one matches every product.
QString catalogueQuery(const QString& text);
bool matchesCatalogue(const CatalogueKey& key, const QString& query);

// --- the quantity and cost dialog
// The typed quantity as a whole number; 1 when it is not one.
qint64 readQuantity(const QString& text);
// The typed cost; the product's purchase price when it is not a number or is below zero.
double readCost(const QString& text, const QVariantMap& product);
// The line a product makes; a product without a tax rate takes 18 %, as the posting does.
CartLine cartLineOf(const QVariantMap& product, qint64 qty, double cost);
// A line of a product already in the cart takes the new quantity and cost in place of its own;
// any other is appended. A quantity of 0 or less changes nothing; yields whether the cart changed.
bool mergeIntoCart(QList<CartLine>& cart, const CartLine& line);
// Plus raises the quantity by one; minus lowers it, removing a line of one.
void stepLine(QList<CartLine>& cart, int index, int step);

// --- totals
struct InwardTaxMetrics {
    double subtotal = 0.0;
    double total_tax = 0.0;
    double cgst = 0.0;
    double sgst = 0.0;
    double igst = 0.0;
    double vat = 0.0;
    double grand_total = 0.0;
};
// The supplier's state as the posting reads it: upper-cased and trimmed, the company's state only
// when there is no supplier or its state is missing (an empty state is a state of its own).
QString supplierStateOf(const std::optional<QVariantMap>& supplier, const QString& companyState);
bool isInterState(const QString& regime, const QString& companyState, const QString& supplierState);
// The message under the restock dialog's quantity: a whole number's own, or "Please enter a valid
// quantity greater than 0" for zero or less; empty when blank (the quantity 1) or above 0.
QString quantityFieldError(const QString& text);
// The message under its cost: a number's own, or money::tooManyPlacesText past the company's
// `places`; empty when blank (the product's cost) or fitting.
QString costFieldError(const QString& text, int places);

// The label of the bill's one tax under a regime other than Indian GST: the regime's tax and the
// rates the taxed lines charge ("Purchase Input VAT (5%):", "Purchase Input Sales Tax (8.25%):").
QString inputTaxLabel(const QList<CartLine>& cart, const QString& regime);
// The bill's figures as the purchase books them: value and each head in whole minor units at
// `places`, the grand total their sum.
InwardTaxMetrics inwardTaxMetrics(const QList<CartLine>& cart, const QString& regime, bool interState,
                                  int places = 2);

// --- suppliers, settlement and the card
bool isSupplierAccount(const QVariantMap& account);
QString supplierQuery(const QString& text);
// By part of the name or state in any case, or part of the phone as typed.
bool matchesSupplier(const QVariantMap& account, const QString& query);
// "State: " and the state (the company's when missing), " | " and the account type.
QString supplierEntryDetail(const QVariantMap& account, const QString& companyState);
// The card text of a linked supplier: its name and its type in brackets.
QString supplierCardText(const QVariantMap& account);
std::optional<QVariantMap> firstBankAccount(const QList<QVariantMap>& cashBank);
// The card text of a walk-in purchase paid through the bank.
QString bankCardText(const QList<QVariantMap>& cashBank);
// The account a walk-in purchase is settled from: 1001 for cash, the first bank account (1002
// when there is none) for "UPI"; none on credit.
std::optional<qint64> settlementAccount(const QString& mode, const QList<QVariantMap>& cashBank);

// --- the posting and the print
QList<QVariantMap> postingRows(const QList<CartLine>& cart);
QList<PurchaseItem> printItemsOf(const QList<CartLine>& cart);

} // namespace purchase
