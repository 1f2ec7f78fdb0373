// Rows as compact texts for comparisons that print readably when they fail: each row the texts
// of chosen keys joined by "|" (NULL for a NULL cell, reals in real-number form). A key the rows
// do not have fails the test.
#pragma once

#include "data/sqlite/database.h"

#include <string>
#include <vector>

namespace testing_support {

std::vector<std::string> table(const sqlite::RowSet& rows, const QStringList& keys);
std::vector<std::string> table(const QList<QVariantMap>& rows, const QStringList& keys);
// The keys of one row as a map holds them (sorted), joined by ",".
std::string keysOf(const QVariantMap& row);
std::string str(const QString& s);

} // namespace testing_support
