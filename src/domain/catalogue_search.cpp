// The catalogue search.
#include "domain/catalogue_search.h"

namespace billing {

namespace {

const QChar kSeparator(0x1F);

QString fieldOf(const QVariantMap& product, const QString& key, const QString& absent = QString()) {
    const QVariant v = product.value(key);
    return (v.isNull() ? absent : v.toString()).toLower();
}

} // namespace

void CatalogueSearch::setProducts(const QList<QVariantMap>& products) {
    m_keys.clear();
    m_keys.reserve(products.size());
    for (const QVariantMap& p : products)
        m_keys << fieldOf(p, QStringLiteral("name")) + kSeparator + fieldOf(p, QStringLiteral("barcode")) +
                      kSeparator + fieldOf(p, QStringLiteral("item_code")) + kSeparator +
                      fieldOf(p, QStringLiteral("unit"), QStringLiteral("PCS"));
}

QList<int> CatalogueSearch::matches(const QString& query) const {
    const QString q = query.trimmed().toLower();
    QList<int> out;
    out.reserve(m_keys.size());
    for (int i = 0; i < m_keys.size(); ++i) {
        if (q.isEmpty() || m_keys.at(i).contains(q))
            out << i;
    }
    return out;
}

} // namespace billing
