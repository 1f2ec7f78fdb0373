// The catalogue search.
#include "domain/catalogue_search.h"

namespace billing {

namespace {

// Each key joins its fields with this character, so a query can match across two fields only if it
// holds the character itself.
const QChar kSeparator(0x1F);

// A null value takes `absent` before lower-casing, so a missing unit is keyed as "pcs".
QString lowered(const QVariant& v, const QString& absent = QString()) {
    return (v.isNull() ? absent : v.toString()).toLower();
}

} // namespace

void CatalogueSearch::setProducts(const QList<QVariantMap>& products) {
    setProducts(int(products.size()),
                [&products](int row, const QString& column) { return products.at(row).value(column); });
}

void CatalogueSearch::setProducts(int count, const Field& field) {
    // Rebuilt from empty, so a second load replaces the keys and each index stays a catalogue row.
    m_keys.clear();
    m_keys.reserve(count);
    const QString name = QStringLiteral("name"), barcode = QStringLiteral("barcode"),
                  itemCode = QStringLiteral("item_code"), unit = QStringLiteral("unit");
    for (int r = 0; r < count; ++r)
        m_keys << lowered(field(r, name)) + kSeparator + lowered(field(r, barcode)) + kSeparator +
                      lowered(field(r, itemCode)) + kSeparator +
                      lowered(field(r, unit), QStringLiteral("PCS"));
}

QList<int> CatalogueSearch::matches(const QString& query) const {
    const QString q = query.trimmed().toLower();
    QList<int> out;
    out.reserve(m_keys.size());
    for (int i = 0; i < m_keys.size(); ++i) {
        // Keys were lowered when loaded, so this test is case-blind.
        if (q.isEmpty() || m_keys.at(i).contains(q))
            out << i;
    }
    return out;
}

} // namespace billing
