// The counter's catalogue search, in memory: each product's searchable text is made once when the
// catalogue loads, so each keystroke only scans it.
#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>

namespace billing {

class CatalogueSearch {
public:
    // A product's value in `column`, for the catalogue row `row`.
    using Field = std::function<QVariant(int row, const QString& column)>;

    // Name, barcode and item code (empty when absent) and the unit ("PCS" when absent), lower-cased.
    void setProducts(const QList<QVariantMap>& products);
    // The same over `count` products whose values `field` reads.
    void setProducts(int count, const Field& field);
    // The indices of the products whose text contains the query (lower-cased and trimmed), in
    // catalogue order; every index for an empty query.
    QList<int> matches(const QString& query) const;
    int size() const { return int(m_keys.size()); }

private:
    // One text per product, its fields kept apart by a separator no query can hold.
    QList<QString> m_keys;
};

} // namespace billing
