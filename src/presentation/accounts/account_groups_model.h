// The chart of accounts as one list model: for each group that holds accounts, a header row
// (the group and its number of heads) followed by one row per account, in load order.
#pragma once

#include "data/sqlite/database.h"
#include "domain/account_rules.h"

#include <QAbstractListModel>

class AccountGroupsModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Kind { GroupHeaderRow, AccountRow };
    enum Role {
        KindRole = Qt::UserRole + 1,
        GroupRole,       // the group a row belongs to
        HeadsTextRole,   // header rows: "3 Heads"
        CodeTextRole,    // account rows: "G/L Code ID: #1001"
        BalanceTextRole, // account rows
        IconRole,        // account rows: accounts::AccountIcon as int
        LastInGroupRole, // account rows: the last of its group
    };

    using QAbstractListModel::QAbstractListModel;

    // Balances in the company's `format`.
    void setAccounts(const QList<QVariantMap>& rows, const money::Format& format);
    // The groups shown, in order.
    QStringList groups() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct Entry {
        Kind kind;
        QString group;
        int count = 0; // header rows
        accounts::AccountLine line;
        accounts::AccountIcon icon = accounts::AccountIcon::Other;
        bool last = false;
    };
    QList<Entry> m_entries;
};
