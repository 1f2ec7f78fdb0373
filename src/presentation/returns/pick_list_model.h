// The rows of one of the return screens' two pick columns (the accounts, an account's documents)
// as a list model: the rows as stored and which of them is the one picked, by its key column.
#pragma once

#include <QAbstractListModel>
#include <QVariantMap>

#include <optional>

class PickListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { RowRole = Qt::UserRole + 1, SelectedRole };

    // `keyColumn` tells the picked row: "code" for accounts, "id" for documents.
    PickListModel(QString keyColumn, QObject* parent = nullptr);

    void setRows(QList<QVariantMap> rows);
    const QList<QVariantMap>& rows() const { return m_rows; }
    const QVariantMap& rowAt(int row) const { return m_rows.at(row); }
    // The row whose key equals `key` is shown picked; none for nothing.
    void setSelectedKey(std::optional<qint64> key);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QString m_keyColumn;
    QList<QVariantMap> m_rows;
    std::optional<qint64> m_selectedKey;
};
