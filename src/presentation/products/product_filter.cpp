// The shared live search over the product rows.
#include "presentation/products/product_filter.h"

#include "domain/product_rules.h"

void ProductFilter::setProducts(const QList<QVariantMap>& products) {
    m_all = products;
    apply();
}

void ProductFilter::setQuery(const QString& query) {
    m_query = query;
    apply();
}

// The kept list is rebuilt from scratch on every change and holds indexes into m_all. For example,
// if products 0 and 3 match, it holds [0,3], size() is 2, and at(1) returns product 3.
void ProductFilter::apply() {
    m_kept.clear();
    m_kept.reserve(m_all.size());
    for (int i = 0; i < m_all.size(); ++i)
        if (products::matchesSearch(m_all.at(i), m_query))
            m_kept.append(i);
}
