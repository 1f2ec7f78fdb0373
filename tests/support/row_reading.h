// Reading a row's cells by column in tests. A read of a column the row does not have fails the
// test, naming the column and the ones the row has: an absent key would otherwise read as an
// invalid QVariant, which compares equal to another absent key and lets a check pass unseen.
#pragma once

#include "data/sqlite/database.h"

#include <QAnyStringView>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace testing_support {

// The cell `key` of `row`, or an invalid QVariant after failing the test when there is no such
// column.
QVariant cell(const QVariantMap& row, QAnyStringView key);
QVariant cell(const sqlite::RowView& row, QAnyStringView key);

// One row kept for checks, every read of it through cell(). An absent row (no row matched) holds
// no columns, so any read of it fails.
class CheckedRow {
public:
    CheckedRow() = default;
    CheckedRow(QVariantMap row) : m_row(std::move(row)) {}
    CheckedRow(const std::optional<QVariantMap>& row) : m_row(row.value_or(QVariantMap())) {}

    QVariant operator[](QAnyStringView key) const { return cell(m_row, key); }
    QVariant value(QAnyStringView key) const { return cell(m_row, key); }
    bool contains(QAnyStringView key) const { return m_row.contains(key.toString()); }
    bool isEmpty() const { return m_row.isEmpty(); }
    const QVariantMap& map() const { return m_row; }

private:
    QVariantMap m_row;
};

// The first row of `sql` (none: an empty row) for checks by column.
CheckedRow firstRow(sqlite::Database& db, const QString& sql, const sqlite::Args& args = {});

} // namespace testing_support
