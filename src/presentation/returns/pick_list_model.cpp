// The pick columns' model.
#include "presentation/returns/pick_list_model.h"

// The key column is fixed for the model's life; the picked key stays empty until setSelectedKey.
PickListModel::PickListModel(QString keyColumn, QObject* parent)
    : QAbstractListModel(parent), m_keyColumn(std::move(keyColumn)) {}

void PickListModel::setRows(QList<QVariantMap> rows) {
    // A reset leaves m_selectedKey as it is, so a new row carrying the same key shows as picked.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void PickListModel::setSelectedKey(std::optional<qint64> key) {
    m_selectedKey = key;
    // Every row is signalled because the previously picked row is not tracked; only SelectedRole
    // changes, and an empty list signals nothing.
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), {SelectedRole});
}

int PickListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant PickListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const QVariantMap& row = m_rows.at(index.row());
    switch (role) {
    case RowRole:
        return row;
    case SelectedRole: {
        const QVariant key = row.value(m_keyColumn);
        // A missing or null key is never picked; keys compare as integers after toLongLong, so a
        // text "12" matches 12.
        return m_selectedKey && key.isValid() && !key.isNull() && key.toLongLong() == *m_selectedKey;
    }
    default:
        return {};
    }
}
