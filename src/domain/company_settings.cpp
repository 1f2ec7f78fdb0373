/*
 * Turns a stored profile row into one Settings value and gives the words each tax regime uses.
 * settingsOf starts from the struct's defaults and replaces a field only when its column holds
 * usable text or a readable number; settingsUnder keeps every default but the regime. The label
 * and account methods branch on `regime` by exact string compares, so they rely on settingsOf or
 * settingsUnder having trimmed and upper-cased it. taxAccountNames builds one default Settings per
 * regime to list every name account 2004 can take.
 */
#include "domain/company_settings.h"

#include "domain/number_text.h"
#include "domain/region_states.h"
#include "domain/stored_values.h"

#include <QStringList>

namespace company {

namespace {

QString textOf(const QVariantMap& row, const char* key) {
    return stored::textOr(row.value(QString::fromLatin1(key)), QString());
}

// Whitespace-only text counts as missing, so a currency_code of "  " keeps "INR".
QString trimmedOr(const QVariantMap& row, const char* key, const QString& fallback) {
    const QString text = textOf(row, key).trimmed();
    return text.isEmpty() ? fallback : text;
}

// A missing value, or one QVariant cannot read as a number, keeps the fallback: a tax_rate of
// "abc" leaves 18.0.
double realOr(const QVariantMap& row, const char* key, double fallback) {
    const QVariant value = row.value(QString::fromLatin1(key));
    if (stored::isMissing(value))
        return fallback;
    bool ok = false;
    const double real = value.toDouble(&ok);
    return ok ? real : fallback;
}

} // namespace

Regime regimeOf(const QString& name) {
    if (name == kIndianGst)
        return Regime::IndianGst;
    if (name == kUaeVat)
        return Regime::UaeVat;
    if (name == kUsSalesTax)
        return Regime::UsSalesTax;
    return Regime::Other;
}

QString defaultMark() {
    return QStringLiteral("₹");
}

QString defaultRegime() {
    return kIndianGst;
}

QString defaultState() {
    return QStringLiteral("TAMIL NADU");
}

QString seededSymbolOf(const QString& currencyCode) {
    const QString code = currencyCode.trimmed().toUpper();
    if (code == QStringLiteral("INR"))
        return QStringLiteral("₹");
    if (code == QStringLiteral("AED"))
        return QStringLiteral("AED");
    if (code == QStringLiteral("USD"))
        return QStringLiteral("$");
    if (code == QStringLiteral("OMR"))
        return QStringLiteral("RO");
    return QString();
}

QString Settings::taxLabel() const {
    if (regime == kIndianGst)
        return QStringLiteral("GST");
    if (regime == kUaeVat)
        return QStringLiteral("VAT");
    if (regime == kUsSalesTax)
        return QStringLiteral("Sales Tax");
    return QStringLiteral("Tax");
}

QString Settings::taxNumberLabel() const {
    if (regime == kIndianGst)
        return QStringLiteral("GSTIN");
    if (regime == kUaeVat)
        return QStringLiteral("TRN");
    return QStringLiteral("Tax ID");
}

QString Settings::oneTaxLabel(const QString& what, const QList<double>& rates) const {
    // The regime's tax by its own name, without a country: a VAT shop need not be in the Emirates.
    const QString label = what + QLatin1Char(' ') + taxLabel();
    // Rates are kept once by their percent text, in first-seen order: rates 5, 12 and 5 with
    // `what` "Output" under UAE VAT give "Output VAT (5%, 12%)".
    QStringList charged;
    for (double rate : rates)
        if (const QString text = numtext::percent(rate); !charged.contains(text))
            charged << text;
    return charged.isEmpty() ? label
                             : label + QStringLiteral(" (%1)").arg(charged.join(QStringLiteral(", ")));
}

QString Settings::taxReturnsLabel() const {
    return isIndianGst() ? QStringLiteral("GSTR-1 / GSTR-3B")
                         : taxLabel().toUpper() + QStringLiteral(" RETURNS");
}

// Under Indian GST the seeded name is returned unchanged; a regime with no case of its own, such
// as "OTHER", gives "Tax Ledger A/c".
QString Settings::taxAccountName() const {
    if (isIndianGst())
        return kSeededTaxAccountName;
    if (isUaeVat())
        return QStringLiteral("VAT Output Ledger A/c");
    return taxLabel() + QStringLiteral(" Ledger A/c");
}

QStringList Settings::taxAccountNames() {
    QStringList names;
    // The empty entry stands for any other regime and goes in as "OTHER", which regimeOf maps to
    // Regime::Other.
    for (const QString& regime : {kIndianGst, kUaeVat, kUsSalesTax, QString()})
        names << settingsUnder(regime.isEmpty() ? QStringLiteral("OTHER") : regime).taxAccountName();
    return names;
}

QString Settings::phoneText(const QString& phone) const {
    return isIndianGst() ? QStringLiteral("+91 ") + phone : phone;
}

QString Settings::partyState(const QVariant& stored) const {
    // Upper-cased and trimmed like the company's own state, so the two compare alike.
    return stored::isMissing(stored) ? state : stored.toString().toUpper().trimmed();
}

bool Settings::isInterState(const QString& partyState) const {
    // Outside Indian GST no supply is inter-state, whatever the two states are.
    return isIndianGst() && !states::sameState(state, partyState);
}

Settings settingsUnder(const QString& regime) {
    Settings s;
    // A blank regime keeps the default; " uae_vat " is stored as "UAE_VAT".
    if (!regime.trimmed().isEmpty())
        s.regime = regime.trimmed().toUpper();
    return s;
}

Settings settingsOf(const std::optional<QVariantMap>& profile) {
    Settings s;
    if (!profile)
        return s;
    const QVariantMap& row = *profile;
    s.name = textOf(row, "company_name");
    s.address = textOf(row, "address");
    s.phone = textOf(row, "phone");
    s.email = textOf(row, "email");
    s.taxNumber = textOf(row, "gstin");
    s.currencyCode = trimmedOr(row, "currency_code", s.currencyCode);
    const QString symbol = textOf(row, "currency_symbol").trimmed();
    // The mark is the stored symbol when not blank, else the seeded symbol of the code (the
    // default code INR gives "₹"), else the stored code itself: a code "EUR" with no symbol shows
    // "EUR".
    if (!symbol.isEmpty())
        s.currencyMark = symbol;
    else if (const QString seeded = seededSymbolOf(s.currencyCode); !seeded.isEmpty())
        s.currencyMark = seeded;
    else if (!textOf(row, "currency_code").trimmed().isEmpty())
        s.currencyMark = s.currencyCode;
    s.places = money::placesOf(row.value(QStringLiteral("decimal_places")));
    s.regime = trimmedOr(row, "tax_regime", s.regime).toUpper();
    // An unreadable value, such as "yes", reads as 0 and leaves tax off.
    s.taxEnabled = realOr(row, "tax_enabled", 0.0) != 0.0;
    s.taxRate = realOr(row, "tax_rate", s.taxRate);
    s.state = trimmedOr(row, "state_region", s.state).toUpper();
    s.markupPercent = realOr(row, "default_markup_percent", s.markupPercent);
    s.printMode = trimmedOr(row, "invoice_print_mode", s.printMode).toUpper();
    return s;
}

} // namespace company
