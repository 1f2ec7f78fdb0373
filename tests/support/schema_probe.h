// Reading a database file back for tests: its tables, its columns as PRAGMA table_info gives them,
// and rows as compact text ("a|b|NULL"), plus the file format every file must end up with.
#pragma once

#include "data/sqlite/database.h"

#include <QMap>
#include <QStringList>

namespace testing_support {

// Table name -> columns in order, each "name|declared type|notnull|default|pk".
const QMap<QString, QStringList>& expectedSchema();

QStringList tablesOf(sqlite::Database& db);
QStringList columnsOf(sqlite::Database& db, const QString& table);
// Every row of `sql` as its values joined with "|"; reals in real-number form, NULL as "NULL".
QStringList rowsAsText(sqlite::Database& db, const QString& sql, const sqlite::Args& args = {});
qint64 countRows(sqlite::Database& db, const QString& table);
// Every row of every table in the file (sqlite_sequence and the schema itself included), each as
// "table:row" in storage order: what a refused write must leave exactly as it was.
QStringList everyTable(sqlite::Database& db);
QString valueText(const QVariant& v);

// Overwrites the first page of `table`'s rows in the closed file at `path` with bytes SQLite cannot
// read, as a bad sector or a stray write would: the file still opens, the table and the pages
// under it do not hold together.
void overwriteRootPage(const QString& path, const QString& table);

} // namespace testing_support
