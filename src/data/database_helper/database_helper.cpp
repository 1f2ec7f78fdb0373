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
// SQLite sorts in memory up to the size of its page cache and spills to temporary files beyond:
// a year's ledger of a busy account sorts some ten megabytes. The cache also holds every page a
// report has read, so that the next report finds them. In kibibytes (a negative cache size).
constexpr int kCacheKiB = 64 * 1024;
} // namespace

std::shared_ptr<sqlite::Database> DatabaseHelper::initDB() {
    auto db = sqlite::Database::open(databasePath(), kSchemaVersion, &DatabaseHelper::createDB,
                                     &DatabaseHelper::upgradeDB);
    // The file's pages are read into the page cache rather than through a memory map, whatever
    // the SQLite build's default: every page of a map costs a fault of its own the first time the
    // process reads it, which on a virtual machine that maps memory in software takes some tens
    // of microseconds, and the first report of a process reads thousands of pages. The page cache
    // grows in the heap only as far as the reads go, so a start that reads little holds little.
    db->execute(QStringLiteral("PRAGMA mmap_size = 0"));
    db->execute(QStringLiteral("PRAGMA cache_size = -") + QString::number(kCacheKiB));
    ensureIndexes(*db);
    return db;
}

void DatabaseHelper::resetForTests() {
    m_database.reset();
    sqlite::Database::closeAllForTests();
}
