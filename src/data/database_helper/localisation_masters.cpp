// The localisation masters as the setup's pickers list them.
#include "data/database_helper/localisation_masters.h"

// Every column of each region row is returned, sorted by country_name, so a picker shows regions
// in alphabetical order of country.
sqlite::RowSet LocalisationMasters::regions() {
    return m_db.rawQuery(QStringLiteral("SELECT * FROM region_master ORDER BY country_name ASC"));
}

sqlite::RowSet LocalisationMasters::currencies() {
    return m_db.rawQuery(QStringLiteral("SELECT * FROM currency_master ORDER BY name ASC"));
}

// The one bound argument is the region's id. A region with no tax components gives an empty set.
sqlite::RowSet LocalisationMasters::taxComponentsOf(qint64 regionId) {
    return m_db.rawQuery(QStringLiteral("SELECT * FROM tax_component_master WHERE region_id = ? ORDER BY id"),
                         {regionId});
}
