// CompanyProfile: the one row of settings the whole program reads, its first save together with
// the opening cash and bank balances, and its field updates.
#pragma once

#include "data/sqlite/database.h"

#include <QVariantMap>

#include <optional>

class CompanyProfile {
public:
    explicit CompanyProfile(sqlite::Database& db) : m_db(db) {}

    // The first company_profile row keyed by column, or nothing before setup.
    std::optional<QVariantMap> read();
    // Writes the profile row, accounts 1001, 1002 and 3001 and the opening journal in one transaction.
    void save(const QString& bankName, const QVariantMap& profile, double bankOpening, double cashOpening);
    // Updates the given columns of profile row 1; yields the number of rows changed.
    int updateFields(const QVariantMap& fields);

private:
    sqlite::Database& m_db;
};
