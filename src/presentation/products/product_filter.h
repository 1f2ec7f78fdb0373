// The live search that the product list and the alternate-item lookup share: every product, and
// the ones whose name, item code or barcode contains the query, in the same order. No Widgets.
#pragma once

#include "data/sqlite/database.h"

class ProductFilter {
public:
    // Every product; the query in force applies to them at once.
    void setProducts(const QList<QVariantMap>& products);
    // An empty (or blank) query keeps every product.
    void setQuery(const QString& query);

    const QList<QVariantMap>& all() const { return m_all; }
    // The products kept, in the order of all().
    int size() const { return int(m_kept.size()); }
    const QVariantMap& at(int kept) const { return m_all.at(m_kept.at(kept)); }

private:
    void apply();

    QList<QVariantMap> m_all;
    QList<int> m_kept; // indexes into m_all
    QString m_query;
};
