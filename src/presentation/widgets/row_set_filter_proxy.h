// The in-memory filter over a RowSetModel: it keeps the rows in which any of the chosen keys holds
// the filter text, whatever the case, and sorts by the raw cells.
#pragma once

#include "presentation/widgets/row_set_model.h"

#include <QSortFilterProxyModel>

class RowSetFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit RowSetFilterProxy(QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* source) override;
    // The keys searched; they need not be shown as columns.
    void setFilterKeys(const QStringList& keys);
    // Leading and trailing spaces do not count; an empty text keeps every row.
    void setFilterText(const QString& text);
    QString filterText() const { return m_text; }
    // The row of the source under a row of this proxy.
    sqlite::RowView rowAt(int proxyRow) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    const RowSetModel* rowModel() const;

    QStringList m_keys;
    QString m_text;
    // The keys' places in the source's row set, found again after the source takes new rows.
    mutable QList<qsizetype> m_keyColumns;
    mutable bool m_keysStale = true;
};
