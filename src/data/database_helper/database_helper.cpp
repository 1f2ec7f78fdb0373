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

std::shared_ptr<sqlite::Database> DatabaseHelper::initDB() {
    auto db = sqlite::Database::open(databasePath(), kSchemaVersion, &DatabaseHelper::createDB,
                                     &DatabaseHelper::upgradeDB);
    ensureIndexes(*db);
    return db;
}

void DatabaseHelper::resetForTests() {
    m_database.reset();
    sqlite::Database::closeAllForTests();
}
