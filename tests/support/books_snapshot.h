// The books as text, for the tests that check a refused or failed write left them exactly as
// they were: every row of chosen tables, each as "table:row".
#pragma once

#include "data/sqlite/database.h"

#include <QStringList>

namespace testing_support {

// Every row of each of `tables` in turn, in rowid order, each as "table:" and its row's text.
QStringList tableRows(sqlite::Database& db, const QStringList& tables);

// tableRows over every table a posting writes or advances: the journal, the stock documents,
// the products, the open bills, the accounts and the voucher numbers.
QStringList booksSnapshot(sqlite::Database& db);

} // namespace testing_support
