#include "data/sqlite/one_pass_cache.h"

namespace sqlite {

OnePassCache::OnePassCache(Database& db) : m_db(db) {
    m_kept = m_db.rawQueryFirst(QStringLiteral("PRAGMA cache_size"))
                 .value(QStringLiteral("cache_size"))
                 .toLongLong();
    m_db.execute(QStringLiteral("PRAGMA cache_size = -") + QString::number(kPassKiB));
}

OnePassCache::~OnePassCache() {
    // A pragma that sets a size does not fail once the connection is open; a destructor throws nothing.
    try {
        m_db.execute(QStringLiteral("PRAGMA cache_size = ") + QString::number(m_kept));
    } catch (...) {
    }
}

} // namespace sqlite
