// The party register as a list model: every party of the last load, of which it shows those that
// match the search text, in load order, and which of them is the one picked.
#pragma once

#include "data/sqlite/database.h"
#include "domain/party_rules.h"

#include <QAbstractListModel>

#include <optional>

class PartyListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { TagRole = Qt::UserRole + 1, CustomerRole, CodeTextRole, BalanceTextRole, SelectedRole };

    using QAbstractListModel::QAbstractListModel;

    // Every party of a load, balances in the company's `format`; the current search applies to
    // them at once.
    void setParties(QList<QVariantMap> rows, const money::Format& format);
    const QList<QVariantMap>& allParties() const { return m_all; }
    // Shows the parties that match `query` (all of them for a blank one).
    void setQuery(const QString& query);
    QString query() const { return m_query; }
    // The party whose row is highlighted, or none.
    void setSelectedCode(std::optional<qint64> code);

    // The stored row of a shown party.
    const QVariantMap& partyAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    void filter();

    QList<QVariantMap> m_all;
    QList<parties::PartyListLine> m_lines; // one per party of m_all
    QList<int> m_shown;                    // positions in m_all
    QString m_query;
    std::optional<qint64> m_selectedCode;
};
