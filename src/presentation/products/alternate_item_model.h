// The alternate-item lookup's list: every product (the one being edited included) as a name over
// its codes, kept to those its search text matches.
#pragma once

#include "presentation/products/product_filter.h"

#include <QAbstractListModel>

class AlternateItemModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { DetailRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;
    void setProducts(const QList<QVariantMap>& products);
    void setQuery(const QString& query);
    const QVariantMap& productAt(int row) const { return m_filter.at(row); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    ProductFilter m_filter;
};
