// The company's settings as one typed value: read from the profile row once per screen load or
// posting, each missing value taking its default here and nowhere else.
#pragma once

#include "domain/money.h"

#include <QString>
#include <QVariantMap>

#include <optional>

namespace company {

inline const QString kIndianGst = QStringLiteral("INDIAN_GST");
inline const QString kUaeVat = QStringLiteral("UAE_VAT");
inline const QString kUsSalesTax = QStringLiteral("US_SALES_TAX");

struct Settings {
    QString name;      // as stored; "" when missing
    QString address;   // as stored; "" when missing
    QString phone;     // as stored; "" when missing
    QString email;     // as stored; "" when missing
    QString taxNumber; // the gstin column: the company's tax registration of any regime
    QString currencyCode = QStringLiteral("INR");
    // The one mark the currency shows with: the stored currency_symbol (the symbol the currency
    // list seeds), else the seeded symbol of the code, else the code, else "₹".
    QString currencyMark = QStringLiteral("₹");
    int places = money::kDefaultPlaces;
    QString regime = kIndianGst; // as stored, upper-cased and trimmed
    bool taxEnabled = false;
    double taxRate = 18.0;
    QString state = QStringLiteral("TAMIL NADU"); // upper-cased and trimmed
    double markupPercent = 20.0;
    QString printMode = QStringLiteral("PREVIEW");

    bool isIndianGst() const { return regime == kIndianGst; }
    bool isUaeVat() const { return regime == kUaeVat; }
    // The amount form every screen and document of the company uses.
    money::Format moneyFormat() const { return {currencyMark, places}; }
    // The regime's name for its tax: "GST", "VAT", "Sales Tax", else "Tax".
    QString taxLabel() const;
    // The regime's name for a tax registration number: "GSTIN", "TRN", else "Tax ID".
    QString taxNumberLabel() const;
};

// The settings of a profile row; every value its default without one.
Settings settingsOf(const std::optional<QVariantMap>& profile);

// The symbol the currency list seeds for a currency code ("₹" for INR, "AED", "$" for USD, "RO"
// for OMR); "" for a code it does not seed.
QString seededSymbolOf(const QString& currencyCode);

} // namespace company
