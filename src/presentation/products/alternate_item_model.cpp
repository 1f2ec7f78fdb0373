// The alternate-item lookup's list model.
#include "presentation/products/alternate_item_model.h"

#include "presentation/products/product_texts.h"

// The model reset around the filter's new products makes views drop the old rows.
void AlternateItemModel::setProducts(const QList<QVariantMap>& products) {
    beginResetModel();
    m_filter.setProducts(products);
    endResetModel();
}

void AlternateItemModel::setQuery(const QString& query) {
    beginResetModel();
    m_filter.setQuery(query);
    endResetModel();
}

int AlternateItemModel::rowCount(const QModelIndex& parent) const {
    // A flat list: no index has children.
    return parent.isValid() ? 0 : m_filter.size();
}

QVariant AlternateItemModel::data(const QModelIndex& index, int role) const {
    // Guards against rows past the filtered count.
    if (!index.isValid() || index.row() >= m_filter.size())
        return {};
    const QVariantMap& product = m_filter.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return product.value(QStringLiteral("name")).toString();
    case DetailRole:
        return products::lookupDetail(product);
    // The full name and codes on two lines. The painted entry elides both of them.
    case Qt::ToolTipRole:
        return product.value(QStringLiteral("name")).toString() + QLatin1Char('\n') +
               products::lookupDetail(product);
    default:
        return {};
    }
}
