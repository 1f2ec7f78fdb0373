// The book files of a run: the book as generated (never opened by a row), one copy that every
// reading row reads, and a fresh copy for each row that writes, so that what a row writes no
// other row ever reads.
#pragma once

#include <QString>

#include <functional>

namespace sqlite {
class Database;
}

namespace bench {

// The data store's file as it is now: the reading copy, or the copy of the row that writes. Rows
// look it up when they run, since a row that writes points the store elsewhere and back.
sqlite::Database& book();

// Sets up the run's copies of `book` under `folder` and points the data store at the reading
// copy. The copies carry the indexes the program makes when it opens a file.
void useBook(const QString& book, const QString& folder);
// A fresh copy of the book, as generated, alone in the folder `name` under the run's folder and
// written through to the disk (a posting's sync then waits for its own pages only). Yields the
// folder, whose data store file is <folder>/quenlo_erp.db.
QString freshCopy(const QString& name);
// Points the data store at a fresh copy of its own; the copy before it is removed.
void switchToFreshCopy();
// Runs `body` with the data store on a fresh copy of the book; afterwards the store is back on
// the reading copy, and the copy is gone, also when `body` throws.
void onOwnCopy(const std::function<void()>& body);

} // namespace bench
