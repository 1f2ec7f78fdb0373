// The company's settings as one typed value: read from the profile row once per screen load or
// posting, each missing value taking its default here and nowhere else.
#pragma once

#include "domain/money.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace company {

inline const QString kIndianGst = QStringLiteral("INDIAN_GST");
inline const QString kUaeVat = QStringLiteral("UAE_VAT");
inline const QString kUsSalesTax = QStringLiteral("US_SALES_TAX");
// The name a new book seeds its tax account 2004 with; the setup names it after the company's tax.
inline const QString kSeededTaxAccountName = QStringLiteral("UAE VAT Output Ledger A/c");

// The tax regimes by the name a profile or a document stores ("INDIAN_GST", "UAE_VAT",
// "US_SALES_TAX"); any other name is a regime of one tax the program has no words of its own for.
enum class Regime { IndianGst, UaeVat, UsSalesTax, Other };
// The regime a stored name stands for, the name compared as given (a reader upper-cases and trims
// what it reads first).
Regime regimeOf(const QString& name);
inline bool isIndianGst(const QString& regime) {
    return regimeOf(regime) == Regime::IndianGst;
}
inline bool isUaeVat(const QString& regime) {
    return regimeOf(regime) == Regime::UaeVat;
}

// What a missing setting takes: the currency's mark, the regime and the company's state.
QString defaultMark();
QString defaultRegime();
QString defaultState();

struct Settings {
    QString name;      // as stored; "" when missing
    QString address;   // as stored; "" when missing
    QString phone;     // as stored; "" when missing
    QString email;     // as stored; "" when missing
    QString taxNumber; // the gstin column: the company's tax registration of any regime
    QString currencyCode = QStringLiteral("INR");
    // The one mark the currency shows with: the stored currency_symbol (the symbol the currency
    // list seeds), else the seeded symbol of the code, else the code, else "₹".
    QString currencyMark = defaultMark();
    int places = money::kDefaultPlaces;
    QString regime = defaultRegime(); // as stored, upper-cased and trimmed
    bool taxEnabled = false;          // tax_enabled: on for any stored number but 0, off without one
    double taxRate = 18.0;
    QString state = defaultState(); // upper-cased and trimmed
    double markupPercent = 20.0;
    QString printMode = QStringLiteral("PREVIEW");

    Regime taxRegime() const { return regimeOf(regime); }
    bool isIndianGst() const { return taxRegime() == Regime::IndianGst; }
    bool isUaeVat() const { return taxRegime() == Regime::UaeVat; }
    // A party's state as a posting compares it: its stored state_region upper-cased and trimmed,
    // else (no party, no state) the company's.
    QString partyState(const QVariant& stored) const;
    // Under Indian GST, a supply to or from a party of another state than the company's (the two
    // compared as `states::sameState` does).
    bool isInterState(const QString& partyState) const;
    // The amount form every screen and document of the company uses.
    money::Format moneyFormat() const { return {currencyMark, places, !isIndianGst()}; }
    // The regime's name for its tax: "GST", "VAT", "Sales Tax", else "Tax".
    QString taxLabel() const;
    // The regime's name for a tax registration number: "GSTIN", "TRN", else "Tax ID".
    QString taxNumberLabel() const;
    // A tax row's label under a regime of one tax: `what` ("Purchase Input", "Output"), the
    // regime's tax and the rates the document charged, each once in the order given: "Purchase
    // Input VAT (5%)" under UAE VAT, "Purchase Input Sales Tax (8.25%)" under US sales
    // tax, "(5%, 12%)" for two rates; no brackets without a rate.
    QString oneTaxLabel(const QString& what, const QList<double>& rates) const;
    // The tax desk's name on the dashboard: "GSTR-1 / GSTR-3B" under Indian GST, else the regime's
    // tax and " RETURNS" ("VAT RETURNS", "SALES TAX RETURNS").
    QString taxReturnsLabel() const;
    // The name of the tax account 2004, which takes the tax of every regime but Indian GST: "VAT
    // Output Ledger A/c", "Sales Tax Ledger A/c", the regime's tax and " Ledger A/c" otherwise; as
    // seeded under Indian GST.
    QString taxAccountName() const;
    // The name of the tax account 2004 under every regime, the seeded one first.
    static QStringList taxAccountNames();
    // The phone as a document prints it: under Indian GST with the "+91 " prefix.
    QString phoneText(const QString& phone) const;
};

// The settings of a profile row; every value its default without one.
Settings settingsOf(const std::optional<QVariantMap>& profile);

// The default settings under a regime as stored (a document's tax_regime): for the regime's words
// where nothing else of the company is at hand.
Settings settingsUnder(const QString& regime);

// The symbol the currency list seeds for a currency code ("₹" for INR, "AED", "$" for USD, "RO"
// for OMR); "" for a code it does not seed.
QString seededSymbolOf(const QString& currencyCode);

} // namespace company
