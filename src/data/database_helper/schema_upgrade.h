// SchemaUpgrade: brings a file written by an older version of the program to schema version 23,
// step by step, on the opener's exclusive transaction.
#pragma once

#include "data/sqlite/database.h"

class SchemaUpgrade {
public:
    explicit SchemaUpgrade(sqlite::Database& db) : m_db(db) {}

    void upgradeFrom(int oldVersion);
    // Adds `column` to `table` unless the table has it; both must be plain SQL names.
    void addColumnIfMissing(const QString& table, const QString& column, const QString& declaration);
    // Rebuilds region_master with ids numbered afresh, keeping every reference on its region.
    void migrateRegionMaster();
    // Names the tax account 2004 after the company's tax, where it still bears a name the system
    // gave it (a book set up before the account was named so, or whose regime changed since);
    // a name the operator chose is kept. Runs on every open and writes nothing when all is named.
    void nameTaxAccountAfterRegime();

private:
    void restartFromScratch();
    void addVersion19Columns();
    void addVersion22Columns();
    void backfillDocumentTypes();
    void upgradeToVersion23();

    sqlite::Database& m_db;
};
