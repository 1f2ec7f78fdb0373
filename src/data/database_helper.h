// DatabaseHelper: the one data-store object. It opens the database file on first use (creating,
// seeding or upgrading it), keeps the handle for the life of the process, and holds the
// operations on the books. Its member functions live in database_helper/, one file per concern.
#pragma once

#include "data/sqlite/database.h"

#include <optional>

class DatabaseHelper {
public:
    static constexpr int kSchemaVersion = 23;
    static inline const QString kFileName = QStringLiteral("quenlo_erp.db");

    static DatabaseHelper& instance();

    // The open database; opens (creates, upgrades) it on first use. A failed open keeps
    // nothing and throws; the next call tries again.
    sqlite::Database& database();
    QString databasePath() const;

    // --- schema (database_helper/schema.cpp)
    static void createDB(sqlite::Database& db, int version);
    static void seedTaxComponents(sqlite::Database& db);
    // Every table the creation makes, in creation order.
    static const QStringList& tableNames();

    // --- upgrade (database_helper/upgrade.cpp)
    static void upgradeDB(sqlite::Database& db, int oldVersion, int newVersion);
    static void addColumnIfMissing(sqlite::Database& db, const QString& table, const QString& column,
                                   const QString& declaration);
    static void migrateRegionMaster(sqlite::Database& db);

    // --- profile (database_helper/profile.cpp)
    // The first company_profile row keyed by column, or nothing before setup.
    std::optional<QVariantMap> getCompanyProfile();

    // Tests only: forget the open handle so the next use opens the current path afresh.
    void resetForTests();

private:
    DatabaseHelper() = default;
    std::shared_ptr<sqlite::Database> initDB();

    std::shared_ptr<sqlite::Database> m_database;
};
