// The single DatabaseHelper and the lazily opened database handle.
#include "data/database_helper.h"

#include "platform/platform.h"

#include <QDir>

DatabaseHelper& DatabaseHelper::instance() {
    static DatabaseHelper helper;
    return helper;
}

QString DatabaseHelper::databasePath() const {
    const QString folder = platform::paths().userDataFolder();
    QDir().mkpath(folder);
    return QDir(folder).filePath(kFileName);
}

sqlite::Database& DatabaseHelper::database() {
    if (!m_database)
        m_database = initDB();
    return *m_database;
}

namespace {
// The reports and pick lists read large parts of the file. Reading its pages through a memory
// map spares a system call and a copy per page. The map is address space only, up to this size,
// and read-only: writes still go to the file through the journal as before.
constexpr qint64 kMappedBytes = qint64(1) << 30;
// SQLite sorts in memory up to the size of its page cache and spills to temporary files beyond:
// a year's ledger of a busy account sorts some ten megabytes. In kibibytes (a negative cache size).
constexpr int kCacheKiB = 64 * 1024;
} // namespace

std::shared_ptr<sqlite::Database> DatabaseHelper::initDB() {
    auto db = sqlite::Database::open(databasePath(), kSchemaVersion, &DatabaseHelper::createDB,
                                     &DatabaseHelper::upgradeDB);
    db->execute(QStringLiteral("PRAGMA mmap_size = ") + QString::number(kMappedBytes));
    db->execute(QStringLiteral("PRAGMA cache_size = -") + QString::number(kCacheKiB));
    ensureIndexes(*db);
    return db;
}

void DatabaseHelper::resetForTests() {
    m_database.reset();
    sqlite::Database::closeAllForTests();
}
