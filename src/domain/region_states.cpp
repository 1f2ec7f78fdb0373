// The regions' state lists, the GST state codes and the state compare.
#include "domain/region_states.h"

#include "domain/company_settings.h"

#include <QRegularExpression>

namespace states {

namespace {

struct GstState {
    const char* name;
    int code;       // the code GSTINs issued in the state begin with
    int formerCode; // a code still found on older registrations there; 0 when none
};

// In the order the lists offer them.
const GstState kGstStates[] = {
    {"ANDAMAN & NICOBAR ISLANDS", 35, 0},
    {"ANDHRA PRADESH", 37, 28},
    {"ARUNACHAL PRADESH", 12, 0},
    {"ASSAM", 18, 0},
    {"BIHAR", 10, 0},
    {"CHANDIGARH", 4, 0},
    {"CHHATTISGARH", 22, 0},
    {"DADRA & NAGAR HAVELI & DAMAN & DIU", 26, 25},
    {"DELHI", 7, 0},
    {"GOA", 30, 0},
    {"GUJARAT", 24, 0},
    {"HARYANA", 6, 0},
    {"HIMACHAL PRADESH", 2, 0},
    {"JAMMU & KASHMIR", 1, 0},
    {"JHARKHAND", 20, 0},
    {"KARNATAKA", 29, 0},
    {"KERALA", 32, 0},
    {"LADAKH", 38, 0},
    {"LAKSHADWEEP", 31, 0},
    {"MADHYA PRADESH", 23, 0},
    {"MAHARASHTRA", 27, 0},
    {"MANIPUR", 14, 0},
    {"MEGHALAYA", 17, 0},
    {"MIZORAM", 15, 0},
    {"NAGALAND", 13, 0},
    {"ODISHA", 21, 0},
    {"PUDUCHERRY", 34, 0},
    {"PUNJAB", 3, 0},
    {"RAJASTHAN", 8, 0},
    {"SIKKIM", 11, 0},
    {"TAMIL NADU", 33, 0},
    {"TELANGANA", 36, 0},
    {"TRIPURA", 16, 0},
    {"UTTAR PRADESH", 9, 0},
    {"UTTARAKHAND", 5, 0},
    {"WEST BENGAL", 19, 0},
};

const GstState* byName(const QString& state) {
    for (const GstState& s : kGstStates)
        if (sameState(QLatin1String(s.name), state))
            return &s;
    return nullptr;
}

const GstState* byCode(int code) {
    for (const GstState& s : kGstStates)
        if (s.code == code || (s.formerCode != 0 && s.formerCode == code))
            return &s;
    return nullptr;
}

QString codeText(int code) {
    return QStringLiteral("%1").arg(code, 2, 10, QLatin1Char('0'));
}

} // namespace

const QStringList& indianStates() {
    static const QStringList list = [] {
        QStringList names;
        for (const GstState& s : kGstStates)
            names << QLatin1String(s.name);
        return names;
    }();
    return list;
}

const QStringList& emirates() {
    static const QStringList list = {
        "ABU DHABI", "AJMAN", "DUBAI", "FUJAIRAH", "RAS AL KHAIMAH", "SHARJAH", "UMM AL QUWAIN",
    };
    return list;
}

const QStringList* listOf(const QString& regime) {
    if (company::isIndianGst(regime))
        return &indianStates();
    if (company::isUaeVat(regime))
        return &emirates();
    return nullptr;
}

bool sameState(const QString& a, const QString& b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

QString listedEntry(const QStringList& list, const QString& stored) {
    for (const QString& entry : list)
        if (sameState(entry, stored))
            return entry;
    return QString();
}

namespace {

// The 36 characters a GSTIN is written in, in the order of their values for its check character.
const QLatin1String kGstinCharacters("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");

// The check character of the first fourteen characters (all of kGstinCharacters): each value
// weighted 1 and 2 in turn from the left, each product's two base-36 digits added, and the
// character that brings the sum to a multiple of 36.
QChar gstinCheckCharacter(const QString& id) {
    int sum = 0;
    for (int i = 0; i < 14; ++i) {
        const int product = int(kGstinCharacters.indexOf(id.at(i))) * (i % 2 == 0 ? 1 : 2);
        sum += product / 36 + product % 36;
    }
    return kGstinCharacters.at((36 - sum % 36) % 36);
}

} // namespace

QString gstinFormRefusal(const QString& gstin) {
    const QString id = gstin.trimmed().toUpper();
    if (id.isEmpty())
        return QString();
    // The state's two digits, the PAN (five letters, four digits, a letter), the entity's number
    // (1 to 9, then letters), "Z", and the check character.
    static const QRegularExpression pattern(
        QStringLiteral("^[0-9]{2}[A-Z]{5}[0-9]{4}[A-Z][1-9A-Z]Z[0-9A-Z]$"));
    if (!pattern.match(id).hasMatch())
        return QStringLiteral("A GSTIN is 15 characters: the 2 digits of the state code, the 10 of "
                              "the PAN, the entity number, \"Z\" and the check character.");
    if (!byCode(id.left(2).toInt()))
        return QStringLiteral("This GSTIN begins with %1, which is the code of no state.").arg(id.left(2));
    if (gstinCheckCharacter(id) != id.at(14))
        return QStringLiteral("This GSTIN's last character does not check: a character of it is mistyped.");
    return QString();
}

QString gstinRefusal(const QString& gstin, const QString& state) {
    const QString form = gstinFormRefusal(gstin);
    return form.isEmpty() ? gstinStateRefusal(gstin, state) : form;
}

QString gstinStateRefusal(const QString& gstin, const QString& state) {
    const QString id = gstin.trimmed();
    if (id.size() < 2 || !id.at(0).isDigit() || !id.at(1).isDigit())
        return QString();
    const GstState* own = byName(state);
    const GstState* issued = byCode(id.left(2).toInt());
    if (!own || !issued || own == issued)
        return QString();
    return QStringLiteral("This GSTIN is registered in %1 (%2), not in %3 (%4).")
        .arg(QLatin1String(issued->name), id.left(2), QLatin1String(own->name), codeText(own->code));
}

} // namespace states
