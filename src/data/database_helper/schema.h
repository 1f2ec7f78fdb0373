// Schema: the file format at schema version 23 made in an empty file, and the rows a new file
// starts with (the factory wipe and the upgrade seed through it too).
#pragma once

#include "data/sqlite/database.h"

#include <QStringList>

class Schema {
public:
    explicit Schema(sqlite::Database& db) : m_db(db) {}

    // Every table with its seed rows, in creation order.
    void create();

    void seedCurrencies();
    void seedRegions();
    // The components of the three seeded regions (ids 1 to 3).
    void seedTaxComponents();
    void seedAccounts();
    void seedSequences(); // the nine types, each with counter 0 and padding 4

    // Every table the creation makes, in creation order.
    static const QStringList& tableNames();

private:
    sqlite::Database& m_db;
};
