// The caps read the books writer's returnable quantity, the one count the guards refuse by.
#include "data/stores/return_notes_store.h"

#include "data/books/stock.h"

#include <algorithm>
#include <cmath>
#include <limits>

int ReturnNotesStore::returnableCap(qint64 documentId, qint64 productId) {
    const double remaining = books::returnableQuantity(m_db, documentId, productId);
    // Truncated, not rounded: 5.5 units open allow 5 whole units back, never 6.
    if (!std::isfinite(remaining) || remaining < 1)
        return 0;
    return int(std::min(std::trunc(remaining), double(std::numeric_limits<int>::max())));
}

QString ReturnNotesStore::unitOf(qint64 productId) {
    const QVariant unit =
        m_db.rawQueryFirst(QStringLiteral("SELECT unit FROM products WHERE id = ?"), {productId})
            .value(QStringLiteral("unit"));
    return unit.isNull() || unit.toString().trimmed().isEmpty() ? QStringLiteral("PCS") : unit.toString();
}

QList<int> ReturnNotesStore::returnableCaps(qint64 documentId, const QList<qint64>& productIds) {
    QList<int> caps;
    caps.reserve(productIds.size());
    for (const qint64 productId : productIds)
        caps.append(returnableCap(documentId, productId));
    return caps;
}
