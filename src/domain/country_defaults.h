// What the setup wizard offers a new company of a country before anything is typed: the primary
// bank's starting name and the hint of the phone field. No SQL, no Widgets.
#pragma once

#include <QString>

namespace country {

struct Defaults {
    QString bankName;  // the bank account's name unless the operator types another
    QString phoneHint; // the phone field's example
};

// The defaults of the country a region's regime stands for: India's under Indian GST and under a
// regime the program does not know, the Emirates' under UAE VAT, the United States' under US
// sales tax.
Defaults defaultsOf(const QString& regime);

// Whether `bankName` is one country's starting bank name, which a change of country may replace.
bool isStartingBankName(const QString& bankName);

} // namespace country
