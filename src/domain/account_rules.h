// The chart of accounts' rules: which group an account shows under, the picture its type takes,
// and the categories a new head can be added under with their code blocks. No SQL, no Widgets.
#pragma once

#include "domain/money.h"

#include <QList>
#include <QString>
#include <QVariantMap>

namespace accounts {

// The groups of the chart, in the order they are shown.
const QStringList& groupNames();
// The group an account shows under: its parent_header, "ASSETS" when it has none; empty text for
// a header that is none of the groups (such an account is not shown).
QString groupOf(const QVariantMap& account);

struct AccountGroup {
    QString name;
    QList<int> rows; // positions in the accounts handed in, in their order
};
// The groups that hold at least one account, in the groups' order.
QList<AccountGroup> groupAccounts(const QList<QVariantMap>& accounts);
// The pill of a group: "3 Heads".
QString headsText(int count);

// The picture of an account type; anything unknown, and no type at all, is Other.
enum class AccountIcon { Bank, Cash, Equity, Revenue, Customer, Supplier, Other };
AccountIcon getIconForType(const QVariant& accountType);

// How one account reads in its group.
struct AccountLine {
    QString name;        // upper case
    QString codeText;    // "G/L Code ID: #1001"
    QString balanceText; // current_balance in the company's form, a credit with its minus sign
};
AccountLine accountLine(const QVariantMap& account, const money::Format& format);

// A category a head can be added under.
struct HeadCategory {
    QString name;        // the parent_header it is stored under
    qint64 base;         // codes run from base + 1 to base + 999
    QString accountType; // the type a head takes when the category is chosen
    bool takesOpening;   // only assets are opened with an amount
};
const QList<HeadCategory>& headCategories();
// The category of that name, or nullptr.
const HeadCategory* headCategory(const QString& name);

// The two kinds of asset head, as the sub-type list offers them.
struct AssetSubType {
    QString label;
    QString accountType;
};
const QList<AssetSubType>& assetSubTypes();

// The opening a new head is stored with: the typed amount for a category that takes one (0 when
// empty or not a number), 0 for every other. Refusal "Amount is too large." beyond 10^13.
double headOpening(const HeadCategory& category, const QString& text);

// The message after a head was added: Initialized "Petty Cash" under G/L Code #1004!
QString initializedText(const QString& title, qint64 code);

} // namespace accounts
