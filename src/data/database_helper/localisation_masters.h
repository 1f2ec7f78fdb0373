// LocalisationMasters: the regions, currencies and tax components a company is set up from.
#pragma once

#include "data/sqlite/database.h"

class LocalisationMasters {
public:
    explicit LocalisationMasters(sqlite::Database& db) : m_db(db) {}

    sqlite::RowSet regions();                        // by country name
    sqlite::RowSet currencies();                     // by name
    sqlite::RowSet taxComponentsOf(qint64 regionId); // in stored order

private:
    sqlite::Database& m_db;
};
