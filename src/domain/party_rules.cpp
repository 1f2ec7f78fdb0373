// The customer and supplier master's rules.
#include "domain/party_rules.h"

#include "base/errors.h"
#include "domain/company_settings.h"
#include "domain/money.h"
#include "domain/number_readers.h"
#include "domain/number_text.h"
#include "domain/product_rules.h"
#include "domain/region_states.h"

#include <cmath>

namespace parties {

namespace {

// Blank text becomes no value, so an empty optional field is kept as absent rather than as an
// empty string.
std::optional<QString> orNull(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// A number typed into an amount field: 0 when blank; a typo or one too large is refused.
double readAmount(const QString& text) {
    // A blank field passes this check and readDecimal then fails, so blank reads as 0.0; a typo or
    // an oversized number throws a Refusal carrying the field's message.
    if (const QString why = numread::decimalFieldError(text); !why.isEmpty())
        throw Refusal(why);
    return numread::readDecimal(text.trimmed()).value.value_or(0.0);
}

QString textOf(const QVariantMap& row, const char* column) {
    return row.value(QLatin1String(column)).toString();
}

// A null amount gives 0.0; otherwise the variant's own conversion decides.
double amountOf(const QVariant& amount) {
    return amount.isNull() ? 0.0 : amount.toDouble();
}

} // namespace

const PartyKind& customerKind() {
    // Built once on first call and returned by reference; partyListLine compares addresses with
    // this object, so a copy would never count as the customer kind.
    static const PartyKind kind{QStringLiteral("CUSTOMER"), QStringLiteral("ASSETS"), +1, 100000,
                                QStringLiteral("CUST")};
    return kind;
}

const PartyKind& supplierKind() {
    static const PartyKind kind{QStringLiteral("SUPPLIER"), QStringLiteral("LIABILITIES"), -1, 200000,
                                QStringLiteral("SUPP")};
    return kind;
}

const PartyKind& kindOf(const QString& type) {
    // Only the exact text "CUSTOMER" is a customer; a lower-case or empty type is a supplier.
    return type == QLatin1String("CUSTOMER") ? customerKind() : supplierKind();
}

PartyValues captureParty(const PartyForm& form) {
    PartyValues v;
    // Name, GSTIN and state are trimmed and upper-cased; phone, address and email are only
    // trimmed.
    v.name = form.name.trimmed().toUpper();
    v.phone = orNull(form.phone.trimmed());
    v.address = orNull(form.address.trimmed());
    v.email = orNull(form.email.trimmed());
    v.gstin = orNull(form.gstin.trimmed().toUpper());
    // A credit limit that does not read throws here, so the whole capture fails rather than
    // storing a fallback.
    v.creditLimit = readAmount(form.creditLimit);
    v.state = form.state.trimmed().toUpper();
    return v;
}

QString nameCharacterRefusal(const QString& name) {
    // Control characters are checked before format characters, so a name with both reports the
    // control character.
    if (products::holdsControlCharacter(name))
        return QStringLiteral("The name holds a control character.");
    if (products::holdsFormatCharacter(name))
        return QStringLiteral("The name holds an invisible format character.");
    return QString();
}

QString nameCheck(const QString& typed) {
    // A blank name is reported first; the character checks run on the untrimmed text.
    return typed.trimmed().isEmpty() ? QStringLiteral("Please enter party name")
                                     : nameCharacterRefusal(typed);
}

double readOpening(const QString& text) {
    // This form applies no decimal-places check.
    return readAmount(text);
}

double readOpening(const QString& text, int places) {
    // The places check runs first, so a text with too many decimals throws its message before
    // being read.
    const QString why = openingCheck(text, places);
    if (!why.isEmpty())
        throw Refusal(why);
    return readAmount(text);
}

QString openingCheck(const QString& text, int places) {
    const numread::Reading<double> reading = numread::readDecimal(text.trimmed());
    // A blank text passes here and `reading` is empty, so it skips the places check and is
    // accepted. At 2 places "10.005" reads but gets the too-many-places line.
    if (const QString why = numread::decimalFieldError(text); !why.isEmpty())
        return why;
    // The opening is journalled: it may carry no digit below the company's minor unit.
    if (reading && !money::fitsPlaces(text, places))
        return money::tooManyPlacesText(places);
    return QString();
}

QString newPartyState(const QVariant& companyState) {
    const QString state = companyState.isNull() ? QString() : companyState.toString().trimmed().toUpper();
    // A null or blank company state gives the default state.
    return state.isEmpty() ? company::defaultState() : state;
}

QString stateCheck(const QString& state, const QString& regime) {
    const QStringList* listed = states::listOf(regime);
    // A regime with no state list accepts any state.
    return listed && states::listedEntry(*listed, state).isEmpty() ? kStateNotListedText : QString();
}

QString gstinCheck(const QString& gstin, const QString& state, const QString& regime, const QString& stored) {
    if (!company::isIndianGst(regime))
        return QString();
    const QString id = gstin.trimmed().toUpper();
    // An empty typed id never counts as unchanged, even against an empty stored one, so it always
    // goes through gstinRefusal.
    if (!id.isEmpty() && id == stored.trimmed().toUpper())
        return states::gstinStateRefusal(gstin, state);
    return states::gstinRefusal(gstin, state);
}

bool matchesSearch(const QVariantMap& party, const QString& query) {
    const QString q = query.trimmed().toUpper();
    if (q.isEmpty())
        return true;
    // The query is upper-cased, but code and phone are compared as stored, so a code "ab12" does
    // not match "ab". A blank query matches every party.
    return party.value(QStringLiteral("name")).toString().toUpper().contains(q) ||
           party.value(QStringLiteral("code")).toString().contains(q) ||
           party.value(QStringLiteral("phone")).toString().contains(q) ||
           party.value(QStringLiteral("gstin")).toString().toUpper().contains(q);
}

QString partyTypeOf(const QVariantMap& party) {
    const QVariant type = party.value(QStringLiteral("account_type"));
    // Only a null type defaults to customer; an empty string stays empty.
    return type.isNull() ? customerKind().type : type.toString();
}

PartyForm formOf(const QVariantMap& party) {
    PartyForm form;
    form.name = textOf(party, "name");
    form.phone = textOf(party, "phone");
    form.address = textOf(party, "address");
    form.email = textOf(party, "email");
    form.gstin = textOf(party, "gstin");
    // A credit limit of 5000 shows as "5000.0"; a null one as "0.0".
    form.creditLimit = numtext::real(amountOf(party.value(QStringLiteral("credit_limit"))));
    const QVariant state = party.value(QStringLiteral("state_region"));
    form.state = state.isNull() ? company::defaultState() : state.toString();
    return form;
}

QString moneyText(const QVariant& amount, const money::Format& format) {
    return money::text(amountOf(amount), format);
}

QString metricText(const QVariant& amount, const money::Format& format) {
    // A blank goes between the symbol and the figure, so 5 reads "₹ 5.00".
    return money::text(amountOf(amount), {format.symbol + QLatin1Char(' '), format.places});
}

QString fieldAmountText(double amount, int places) {
    // Non-finite amounts and those at or past kLargestMagnitude skip rounding; others are rounded
    // first, so 12.345 at 2 places shows "12.35".
    if (!std::isfinite(amount) || !(std::fabs(amount) < numread::kLargestMagnitude))
        return numtext::real(amount);
    return numtext::real(money::round(amount, places));
}

PartyListLine partyListLine(const QVariantMap& party, const money::Format& format) {
    const PartyKind& kind = kindOf(textOf(party, "account_type"));
    PartyListLine line;
    line.tag = kind.tag;
    // Any type other than "CUSTOMER" is listed with the supplier tag.
    line.customer = &kind == &customerKind();
    line.name = textOf(party, "name");
    line.codeText =
        QStringLiteral("Code: %1 | Region: %2").arg(textOf(party, "code"), textOf(party, "state_region"));
    line.balanceText = moneyText(party.value(QStringLiteral("current_balance")), format);
    return line;
}

QString inspectionName(const QVariantMap& party) {
    const QVariant name = party.value(QStringLiteral("name"));
    // Only a null name shows "N/A"; an empty one stays empty.
    return name.isNull() ? QStringLiteral("N/A") : name.toString();
}

QString inspectionReference(const QVariantMap& party) {
    return QStringLiteral("System Reference Code: %1 | Classification: %2")
        .arg(textOf(party, "code"), textOf(party, "account_type"));
}

QList<InspectionLine> inspectionLines(const QVariantMap& party, const QString& taxNumberLabel) {
    struct Spec {
        const char* key;
        const char* label;
        const char* placeholder;
    };
    // Only the first label holds "%1", replaced below by the tax number's name. A null value shows
    // its placeholder and is marked not present; an empty string counts as present.
    static const Spec specs[] = {
        {"gstin", "Registered %1 Identification", "UNREGISTERED / B2C"},
        {"phone", "Primary Communications Telephone", "NOT AVAILABLE"},
        {"email", "E-Mail Audit Destination", "NOT SET"},
        {"state_region", "Tax Region State Jurisdiction", "TAMIL NADU"},
        {"address", "Registered Physical Office Address", "NO ADDRESS LOGGED WITHIN SYSTEM RECORD"},
    };
    QList<InspectionLine> lines;
    for (const Spec& spec : specs) {
        const QVariant value = party.value(QLatin1String(spec.key));
        const bool present = !value.isNull();
        const QString label = QLatin1String(spec.label);
        lines.append({QLatin1String(spec.key),
                      label.contains(QLatin1String("%1")) ? label.arg(taxNumberLabel) : label,
                      present ? value.toString() : QLatin1String(spec.placeholder), present});
    }
    return lines;
}

OpeningAllocation::OpeningAllocation(double target, QList<OpeningBill> confirmed, int places)
    : m_target(target), m_bills(std::move(confirmed)), m_places(places) {}

double OpeningAllocation::allocated() const {
    // These are raw doubles, unlike remainingMinor, which sums each bill's rounded minor units.
    double sum = 0.0;
    for (const OpeningBill& bill : m_bills)
        sum += bill.amount;
    return sum;
}

namespace {

qint64 billsMinor(const QList<OpeningBill>& bills, int places) {
    qint64 sum = 0;
    // Each bill is rounded before summing: at 2 places, 0.005 twice gives 1 + 1 = 2 minor units.
    for (const OpeningBill& bill : bills)
        sum += money::toMinor(bill.amount, places);
    return sum;
}

} // namespace

bool billsAddUpTo(const QList<OpeningBill>& bills, double opening, int places) {
    // Compared in minor units, so 33.33 + 33.33 + 33.34 equals 100.00 exactly even where the
    // double sum does not.
    return billsMinor(bills, places) == money::toMinor(opening, places);
}

qint64 OpeningAllocation::remainingMinor() const {
    // Negative when the confirmed bills exceed the target.
    return money::toMinor(m_target, m_places) - billsMinor(m_bills, m_places);
}

OpeningAllocation::AddResult OpeningAllocation::checkBillNo(const QString& billNo) {
    return billNo.trimmed().isEmpty() ? AddResult::Required : AddResult::Added;
}

OpeningAllocation::AddResult OpeningAllocation::checkAmount(const QString& amountText, int places) {
    const numread::Reading<double> amount = numread::readDecimal(amountText.trimmed());
    if (amount.refusal == numread::Refusal::TooLarge)
        return AddResult::TooLarge;
    // Blank text, zero and negative amounts are all Invalid; an oversized number is TooLarge
    // before that.
    if (!amount || !(*amount.value > 0))
        return AddResult::Invalid;
    // Each bill becomes an open bill in the books: whole minor units only.
    if (!money::fitsPlaces(amountText, places))
        return AddResult::TooManyPlaces;
    return AddResult::Added;
}

OpeningAllocation::AddResult OpeningAllocation::add(const QString& billNo, const QString& amountText,
                                                    const QDate& billDate) {
    // The bill number is checked before the amount, and the first failure is returned.
    for (const AddResult check : {checkBillNo(billNo), checkAmount(amountText, m_places)})
        if (check != AddResult::Added)
            return check;
    const double amount = *numread::readDecimal(amountText.trimmed()).value;
    // An amount equal to what remains is taken: with 1000 targeted and 600 allocated, 400.00 is
    // added and 400.01 Exceeds.
    if (money::toMinor(amount, m_places) > remainingMinor())
        return AddResult::Exceeds;
    // The bill number is stored trimmed and upper-cased with the date as yyyy-MM-dd; it is not
    // compared with bill numbers already added.
    m_bills << OpeningBill{billNo.trimmed().toUpper(), billDate.toString(QStringLiteral("yyyy-MM-dd")),
                           amount};
    return AddResult::Added;
}

void OpeningAllocation::remove(int index) {
    // An index out of range leaves the list unchanged.
    if (index >= 0 && index < m_bills.size())
        m_bills.removeAt(index);
}

} // namespace parties
