// The customer and supplier master's rules.
#include "domain/party_rules.h"

#include "data/errors.h"
#include "domain/number_readers.h"
#include "domain/number_text.h"

#include <cmath>

namespace parties {

namespace {

std::optional<QString> orNull(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// A number typed into an amount field: 0 when it is no number; too large is refused.
double readAmount(const QString& text) {
    const numread::Reading<double> reading = numread::readDecimal(text.trimmed());
    if (reading.refusal == numread::Refusal::TooLarge)
        throw Refusal(numread::kTooLargeText);
    return reading.value.value_or(0.0);
}

double rounded2(double value) {
    return numtext::round(value, 2);
}

} // namespace

const PartyKind& customerKind() {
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
    return type == QLatin1String("CUSTOMER") ? customerKind() : supplierKind();
}

PartyValues captureParty(const PartyForm& form) {
    PartyValues v;
    v.name = form.name.trimmed().toUpper();
    v.phone = orNull(form.phone.trimmed());
    v.address = orNull(form.address.trimmed());
    v.email = orNull(form.email.trimmed());
    v.gstin = orNull(form.gstin.trimmed().toUpper());
    v.creditLimit = readAmount(form.creditLimit);
    v.state = form.state.trimmed().toUpper();
    return v;
}

double readOpening(const QString& text) {
    return readAmount(text);
}

bool matchesSearch(const QVariantMap& party, const QString& query) {
    const QString q = query.trimmed().toUpper();
    if (q.isEmpty())
        return true;
    return party.value(QStringLiteral("name")).toString().toUpper().contains(q) ||
           party.value(QStringLiteral("code")).toString().contains(q) ||
           party.value(QStringLiteral("phone")).toString().contains(q) ||
           party.value(QStringLiteral("gstin")).toString().toUpper().contains(q);
}

OpeningAllocation::OpeningAllocation(double target, QList<OpeningBill> confirmed)
    : m_target(target), m_bills(std::move(confirmed)) {}

double OpeningAllocation::allocated() const {
    double sum = 0.0;
    for (const OpeningBill& bill : m_bills)
        sum += bill.amount;
    return sum;
}

bool OpeningAllocation::isSettled() const {
    return std::fabs(remaining()) < 0.01;
}

OpeningAllocation::AddResult OpeningAllocation::add(const QString& billNo, const QString& amountText,
                                                    const QDate& billDate) {
    const QString number = billNo.trimmed();
    const numread::Reading<double> amount = numread::readDecimal(amountText.trimmed());
    if (number.isEmpty())
        return AddResult::Required;
    if (amount.refusal == numread::Refusal::TooLarge)
        return AddResult::TooLarge;
    if (!amount || !(*amount.value > 0))
        return AddResult::Invalid;
    if (rounded2(*amount.value) > rounded2(remaining()))
        return AddResult::Exceeds;
    m_bills << OpeningBill{number.toUpper(), billDate.toString(QStringLiteral("yyyy-MM-dd")), *amount.value};
    return AddResult::Added;
}

void OpeningAllocation::remove(int index) {
    if (index >= 0 && index < m_bills.size())
        m_bills.removeAt(index);
}

QString signedFixed2(double amount) {
    const QString text = numtext::fixed(amount, 2);
    return amount < 0 && !text.startsWith(QLatin1Char('-')) ? QStringLiteral("-") + text : text;
}

} // namespace parties
