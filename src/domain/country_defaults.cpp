// The countries' starting texts for the setup wizard.
#include "domain/country_defaults.h"

#include "domain/company_settings.h"

namespace country {

namespace {

const Defaults kIndia{QStringLiteral("STATE BANK OF INDIA"), QStringLiteral("e.g. +91 98400 12345")};
const Defaults kEmirates{QStringLiteral("EMIRATES NBD"), QStringLiteral("e.g. +971 4 123 4567")};
const Defaults kUnitedStates{QStringLiteral("BANK OF AMERICA"), QStringLiteral("e.g. +1 512 555 0147")};

} // namespace

// The regime goes through settingsUnder, so it is trimmed and upper-cased first and a blank one
// means Indian GST: " uae_vat" gives the Emirates, "" gives India.
Defaults defaultsOf(const QString& regime) {
    const company::Settings company = company::settingsUnder(regime);
    if (company.isUaeVat())
        return kEmirates;
    if (company.regime == company::kUsSalesTax)
        return kUnitedStates;
    return kIndia;
}

bool isStartingBankName(const QString& bankName) {
    // An exact, case-sensitive match: a name differing only in letter case counts as the
    // operator's own.
    for (const Defaults* d : {&kIndia, &kEmirates, &kUnitedStates})
        if (bankName == d->bankName)
            return true;
    return false;
}

} // namespace country
