// A consistent copy of the open database in a file of its own, taken with SQLite's online backup
// while the program keeps the database open. The copy is written under a temporary name in the
// target folder and renamed over the final name only once it is complete, so a copy that fails
// part-way (a full disk, a removed drive) never leaves a file under the backup's name. What a copy
// killed part-way left under its temporary name is removed by the next copy into that folder.
#pragma once

#include "data/sqlite/database.h"

#include <QString>

namespace backup {

// Copies `db` to `folder`/`fileName`, creating the folder and every missing folder above it and
// replacing a file of that name, after removing the temporary files ("<name>.partial-XXXXXX" and
// their journals) that interrupted copies left there; nothing else in the folder is touched.
// Throws Refusal when the folder cannot be made and sqlite::DatabaseError or Refusal when the
// copy fails; nothing new is left behind then.
void snapshotDatabase(sqlite::Database& db, const QString& folder, const QString& fileName);

} // namespace backup
