// The purchase catalogue model.
#include "presentation/purchase/purchase_catalog_model.h"

// One search key per product is kept at the same index as its product, because setQuery walks
// m_keys and stores those indexes in m_listed. Resetting m_codes makes the next scanned() lookup
// work from the new products.
void PurchaseCatalogModel::setProducts(const QList<QVariantMap>& products) {
    beginResetModel();
    m_products = products;
    m_keys.clear();
    m_keys.reserve(products.size());
    for (const QVariantMap& product : products)
        m_keys.append(purchase::catalogueKeyOf(product));
    m_listed.clear();
    m_listed.reserve(products.size());
    for (int i = 0; i < products.size(); ++i)
        m_listed.append(i);
    m_codes.reset();
    endResetModel();
}

// The search runs over all products by their count, not over m_listed, so a code resolves even
// when the current search hides its row; the map is returned as a copy.
std::optional<QVariantMap> PurchaseCatalogModel::scanned(const QString& code) {
    const std::optional<int> row =
        m_codes.find(code, int(m_products.size()),
                     [this](int r, const QString& column) { return m_products.at(r).value(column); });
    return row ? std::optional<QVariantMap>(m_products.at(*row)) : std::nullopt;
}

// The query is normalised once and then tested against each key, so m_listed keeps the products'
// load order.
void PurchaseCatalogModel::setQuery(const QString& text) {
    const QString query = purchase::catalogueQuery(text);
    beginResetModel();
    m_listed.clear();
    for (int i = 0; i < m_keys.size(); ++i)
        if (purchase::matchesCatalogue(m_keys.at(i), query))
            m_listed.append(i);
    endResetModel();
}

// A reset is used so that the view asks again for every cost text in the new symbol and places.
void PurchaseCatalogModel::setMoneyFormat(const QString& symbol, int decimals) {
    beginResetModel();
    m_symbol = symbol;
    m_decimals = decimals;
    endResetModel();
}

int PurchaseCatalogModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_listed.size());
}

QVariant PurchaseCatalogModel::data(const QModelIndex& index, int role) const {
    // This guards against a row beyond the current listing.
    if (!index.isValid() || index.row() >= m_listed.size())
        return {};
    const QVariantMap& product = productAt(index.row());
    const auto text = [&product](const char* key) {
        const QVariant v = product.value(QLatin1String(key));
        // A missing or null value reads as an empty string.
        return v.isNull() ? QString() : v.toString();
    };
    switch (role) {
    case Qt::DisplayRole:
        return text("name");
    case Qt::ToolTipRole:
        return text("name");
    case BarcodeRole:
        return text("barcode");
    case CostTextRole:
        // The cost text is formatted on each request from the current symbol and decimals; nothing
        // is cached.
        return purchase::money(m_symbol, purchase::costOf(product), m_decimals);
    case BadgeTextRole:
        return purchase::stockBadgeText(product);
    case StatusRole:
        return int(purchase::stockStatus(purchase::stockOf(product)));
    default:
        return {};
    }
}
