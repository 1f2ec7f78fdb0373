// The row-set filter: raw cells compared as text, keys looked up once per row set.
#include "presentation/widgets/row_set_filter_proxy.h"

RowSetFilterProxy::RowSetFilterProxy(QObject* parent) : QSortFilterProxyModel(parent) {
    // Sorting compares the raw cells of `CellRole`, not the shown texts.
    setSortRole(RowSetModel::CellRole);
}

void RowSetFilterProxy::setSourceModel(QAbstractItemModel* source) {
    // Drops every connection from the old source to this proxy, the reset lambda among them, so
    // the old model's resets no longer mark the keys stale.
    if (sourceModel())
        disconnect(sourceModel(), nullptr, this, nullptr);
    // The key columns found belong to the old source's row set.
    m_keysStale = true;
    // Marked before the new rows arrive: the proxy filters them again as soon as the reset ends.
    if (source)
        connect(source, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_keysStale = true; });
    QSortFilterProxyModel::setSourceModel(source);
}

void RowSetFilterProxy::setFilterKeys(const QStringList& keys) {
    m_keys = keys;
    m_keysStale = true;
    invalidateFilter();
}

void RowSetFilterProxy::setFilterText(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed == m_text)
        return;
    m_text = trimmed;
    invalidateFilter();
}

sqlite::RowView RowSetFilterProxy::rowAt(int proxyRow) const {
    return rowModel()->rowAt(mapToSource(index(proxyRow, 0)).row());
}

const RowSetModel* RowSetFilterProxy::rowModel() const {
    return qobject_cast<const RowSetModel*>(sourceModel());
}

bool RowSetFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    // An empty text, or any row under a parent, is kept.
    if (m_text.isEmpty() || sourceParent.isValid())
        return true;
    const RowSetModel* model = rowModel();
    if (!model)
        return true;
    const sqlite::RowSet& rows = model->rows();
    // The key columns are found lazily, at the first row filtered after new rows or new keys. Keys
    // the row set lacks are skipped; when none is found, every row is refused while there is a
    // text.
    if (m_keysStale) {
        m_keyColumns.clear();
        for (const QString& key : m_keys)
            if (const qsizetype column = rows.columnIndex(key); column >= 0)
                m_keyColumns << column;
        m_keysStale = false;
    }
    for (const qsizetype column : m_keyColumns) {
        const QVariant& cell = rows.cell(sourceRow, column);
        // A NULL cell never matches; any other matches when its text contains the filter text,
        // whatever the case.
        if (!cell.isNull() && cell.toString().contains(m_text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}
