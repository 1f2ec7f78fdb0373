// The supplier picker's list: every supplier account, of which it lists those the search leaves
// (by part of the name or state in any case, or of the phone as typed).
#pragma once

#include <QAbstractListModel>
#include <QVariantMap>

class SupplierPickerModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { DetailRole = Qt::UserRole + 1, CodeRole };

    SupplierPickerModel(const QList<QVariantMap>& suppliers, QString companyState, QObject* parent = nullptr);

    void setQuery(const QString& text);
    const QVariantMap& supplierAt(int row) const { return m_suppliers.at(m_listed.at(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<QVariantMap> m_suppliers;
    QString m_companyState;
    QList<int> m_listed;
};
