// The chart of accounts' rules.
#include "domain/account_rules.h"

#include "domain/party_rules.h"

#include <QHash>

namespace accounts {

// The list's order is the order groupAccounts() returns its groups in.
const QStringList& groupNames() {
    // Customers and suppliers are written under assets and liabilities; the two groups of their
    // own show only rows that something else wrote with those headers.
    static const QStringList names = {"ASSETS", "CUSTOMERS", "LIABILITIES", "SUPPLIERS",
                                      "EQUITY", "INCOME",    "EXPENSES"};
    return names;
}

// A null parent_header falls into the first group, "ASSETS". Any other header must match a group
// name exactly, case included, so "assets" gives empty text.
QString groupOf(const QVariantMap& account) {
    const QVariant header = account.value(QStringLiteral("parent_header"));
    if (header.isNull())
        return groupNames().first();
    const QString name = header.toString();
    return groupNames().contains(name) ? name : QString();
}

// Groups are created in display order, and `at` maps each name to its index. Each account's
// position is then appended to its group, and accounts whose group is empty text are skipped. For
// example, headers null, "INCOME" and "misc" give ASSETS [0] and INCOME [1].
QList<AccountGroup> groupAccounts(const QList<QVariantMap>& accounts) {
    QList<AccountGroup> groups;
    for (const QString& name : groupNames())
        groups.append({name, {}});
    QHash<QString, int> at;
    for (int i = 0; i < groups.size(); ++i)
        at.insert(groups.at(i).name, i);
    for (int row = 0; row < accounts.size(); ++row) {
        const QString group = groupOf(accounts.at(row));
        if (!group.isEmpty())
            groups[at.value(group)].rows.append(row);
    }
    // Empty groups are dropped only after filling, so the indices held in `at` stay valid
    // throughout the loop.
    groups.removeIf([](const AccountGroup& g) { return g.rows.isEmpty(); });
    return groups;
}

QString headsText(int count) {
    return QString::number(count) + QStringLiteral(" Heads");
}

// The lookup matches the type text exactly, so "bank" and types such as GENERAL_EXPENSE map to
// Other.
AccountIcon getIconForType(const QVariant& accountType) {
    static const QHash<QString, AccountIcon> icons = {
        {"BANK", AccountIcon::Bank},         {"CASH", AccountIcon::Cash},
        {"EQUITY", AccountIcon::Equity},     {"REVENUE", AccountIcon::Revenue},
        {"CUSTOMER", AccountIcon::Customer}, {"SUPPLIER", AccountIcon::Supplier},
    };
    return accountType.isNull() ? AccountIcon::Other
                                : icons.value(accountType.toString(), AccountIcon::Other);
}

AccountLine accountLine(const QVariantMap& account, const money::Format& format) {
    return {account.value(QStringLiteral("name")).toString().toUpper(),
            QStringLiteral("G/L Code ID: #") + account.value(QStringLiteral("code")).toString(),
            parties::moneyText(account.value(QStringLiteral("current_balance")), format)};
}

const QList<HeadCategory>& headCategories() {
    // Each category owns a block of 999 codes above its base, for example ASSETS 1001 to 1999.
    // Only ASSETS takes an opening, and it defaults to the BANK type.
    static const QList<HeadCategory> categories = {
        {"ASSETS", 1000, "BANK", true},
        {"LIABILITIES", 2000, "GENERAL_EXPENSE", false},
        {"EQUITY", 3000, "EQUITY", false},
        {"INCOME", 4000, "REVENUE", false},
        {"EXPENSES", 5000, "GENERAL_EXPENSE", false},
    };
    return categories;
}

// The pointer points into the static list, so it stays valid for the life of the program; names
// must match exactly.
const HeadCategory* headCategory(const QString& name) {
    for (const HeadCategory& category : headCategories())
        if (category.name == name)
            return &category;
    return nullptr;
}

const QList<AssetSubType>& assetSubTypes() {
    static const QList<AssetSubType> types = {
        {"Bank Account", "BANK"},
        {"Cash Box / Drawer", "CASH"},
    };
    return types;
}

double headOpening(const HeadCategory& category, const QString& text) {
    // An opening typed before the category changed stays in the field, unread.
    return category.takesOpening ? parties::readOpening(text) : 0.0;
}

// The code is printed in full, for example 1004 gives "G/L Code #1004".
QString initializedText(const QString& title, qint64 code) {
    return QStringLiteral("Initialized \"%1\" under G/L Code #%2!").arg(title, QString::number(code));
}

} // namespace accounts
