// A consistent copy of the open database in a file of its own, taken with SQLite's online backup
// while the program keeps the database open. The copy is written under a temporary name in the
// target folder and renamed over the final name only once it is complete, so a copy that fails
// part-way (a full disk, a removed drive) never leaves a file under the backup's name. What a copy
// killed part-way left under its temporary name is removed by the next copy into that folder.
#pragma once

#include "data/sqlite/database.h"

#include <QDateTime>
#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace backup {

// Copies `db` to `folder`/`fileName`, creating the folder and every missing folder above it and
// replacing a file of that name, after removing the temporary files ("<name>.partial-XXXXXX" and
// their journals) that interrupted copies left there; nothing else in the folder is touched.
// Throws Refusal when the folder cannot be made and sqlite::DatabaseError or Refusal when the
// copy fails; nothing new is left behind then.
void snapshotDatabase(sqlite::Database& db, const QString& folder, const QString& fileName);

// Copies `db` whole beside the book at `bookPath` as "<book's name>_<label>.db", or with "-2",
// "-3", ... before ".db" when a file of that name is there already: a copy kept here is never
// written over. Yields the copy's path; throws as snapshotDatabase does.
QString keepCopyBeside(sqlite::Database& db, const QString& bookPath, const QString& label);

// The backup of the book at `bookPath` into `folder`, as the operator's copy and the copy on close
// make it: "quenlo_backup_" and the moment `now` to the second. Yields the file's name. Throws
// Refusal for an empty folder text and for a book that is not on the disk, and as
// snapshotDatabase does.
QString copyToBackupFolder(sqlite::Database& db, const QString& bookPath, const QString& folder,
                           const QDateTime& now);

// The copies the close makes that a backup folder keeps: the newest of them, so that a shop's
// closes do not fill its disk in the end.
inline constexpr int kCloseCopiesKept = 10;
// The list, in the backup folder, of the copies the close made there, oldest first: only these are
// ever removed, never the operator's own copies or those kept before an upgrade.
inline const QString kCloseCopyList = QStringLiteral(".quenlo_close_backups");

// The copy on close: copyToBackupFolder's, then, once it is whole under its name, the copies the
// close made before it beyond the newest kCloseCopiesKept (this one counted) are removed. Yields
// the new file's name; throws as copyToBackupFolder does, and removes nothing then.
QString copyOnCloseToBackupFolder(sqlite::Database& db, const QString& bookPath, const QString& folder,
                                  const QDateTime& now);

// The newest whole copy of the book in any of `folders`: a backup or a copy kept before an
// upgrade. Not existing when there is none.
QFileInfo newestCopy(const QStringList& folders);

} // namespace backup
