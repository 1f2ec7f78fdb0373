// The chart's model: the groups are worked out once per load.
#include "presentation/accounts/account_groups_model.h"

// The reset brackets the rebuild so views drop every old index. The groups become one flat list: a
// header entry carrying its account count, then that group's accounts in the order groupAccounts
// gave them.
void AccountGroupsModel::setAccounts(const QList<QVariantMap>& rows, const money::Format& format) {
    beginResetModel();
    m_entries.clear();
    for (const accounts::AccountGroup& group : accounts::groupAccounts(rows)) {
        m_entries.append(
            {GroupHeaderRow, group.name, int(group.rows.size()), {}, accounts::AccountIcon::Other, false});
        // group.rows holds indexes into `rows`; the entry whose index equals the group's final one
        // is marked last, which the delegate uses for the card's rounded bottom and the gap below
        // it.
        for (int row : group.rows) {
            const QVariantMap& account = rows.at(row);
            m_entries.append({AccountRow, group.name, 0, accounts::accountLine(account, format),
                              accounts::getIconForType(account.value(QStringLiteral("account_type"))),
                              row == group.rows.last()});
        }
    }
    endResetModel();
}

// Group names in the order their headers appear in the list.
QStringList AccountGroupsModel::groups() const {
    QStringList names;
    for (const Entry& entry : m_entries)
        if (entry.kind == GroupHeaderRow)
            names << entry.group;
    return names;
}

int AccountGroupsModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: any valid parent has no children.
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant AccountGroupsModel::data(const QModelIndex& index, int role) const {
    // An index past the entries, as from a view holding one across a reset, yields an empty value.
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const Entry& entry = m_entries.at(index.row());
    const bool header = entry.kind == GroupHeaderRow;
    switch (role) {
    case Qt::DisplayRole:
        return header ? entry.group : entry.line.name;
    case KindRole:
        return entry.kind;
    case GroupRole:
        return entry.group;
    case HeadsTextRole:
        // Each role of one kind of row answers an empty value on the other kind, so a header has
        // no code, balance or icon and an account no heads text.
        return header ? accounts::headsText(entry.count) : QVariant();
    case CodeTextRole:
        return header ? QVariant() : entry.line.codeText;
    case BalanceTextRole:
        return header ? QVariant() : entry.line.balanceText;
    case IconRole:
        return header ? QVariant() : QVariant(int(entry.icon));
    case LastInGroupRole:
        return entry.last;
    default:
        return {};
    }
}
