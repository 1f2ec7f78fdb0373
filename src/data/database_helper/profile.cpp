// The company profile: the one row of settings the whole program reads.
#include "data/database_helper.h"

std::optional<QVariantMap> DatabaseHelper::getCompanyProfile() {
    const sqlite::Rows rows = database().rawQuery(QStringLiteral("SELECT * FROM company_profile"));
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}
