// Reading a report's rows quickly: a report may return tens of thousands of keyed rows, so the
// keys are made once per statement and repeated texts (directions, modes, regimes) are shared
// rather than copied row after row.
#pragma once

#include "data/sqlite/database.h"

namespace report_rows {

// Every row of `sql` keyed by column name or alias, as Database::rawQuery gives them.
sqlite::Rows read(sqlite::Database& db, const QString& sql, const sqlite::Args& args = {});

} // namespace report_rows
