// The regions' state lists, the GST state codes and the state compare.
#include "domain/region_states.h"

#include "domain/company_settings.h"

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
