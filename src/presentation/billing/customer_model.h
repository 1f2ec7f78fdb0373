// The customers the lookup offers: the rows whose name contains the typed text, each shown as its
// name over its type and balance.
#pragma once

#include "domain/money.h"

#include <QAbstractListModel>

class CustomerModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int DetailRole = Qt::UserRole + 1;

    CustomerModel(QList<QVariantMap> customers, money::Format format, QObject* parent = nullptr);

    // Only the name is searched, whatever the case; an empty text shows every customer.
    void setQuery(const QString& text);
    const QVariantMap& customerAt(int row) const { return m_customers.at(m_shown.at(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<QVariantMap> m_customers;
    money::Format m_money;
    QList<int> m_shown;
};
