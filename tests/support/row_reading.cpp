// Checked reads of a row's cells.
#include "support/row_reading.h"

#include <gtest/gtest.h>

namespace testing_support {

namespace {

// ADD_FAILURE records a failure but lets the test run on, so the caller still gets an invalid
// QVariant to compare; an empty column list is told as no row having been read.
QVariant missing(QAnyStringView key, const QStringList& present) {
    ADD_FAILURE() << "no column \"" << key.toString().toStdString() << "\" in the row; "
                  << (present.isEmpty() ? std::string("it has no columns (no row was read)")
                                        : "it has: " + present.join(QStringLiteral(", ")).toStdString());
    return {};
}

} // namespace

QVariant cell(const QVariantMap& row, QAnyStringView key) {
    const auto it = row.constFind(key.toString());
    return it != row.cend() ? *it : missing(key, row.keys());
}

// For the message, the view's column names are taken from its map.
QVariant cell(const sqlite::RowView& row, QAnyStringView key) {
    if (row.contains(key))
        return row.value(key);
    QStringList present;
    for (const QString& column : row.toMap().keys())
        present << column;
    return missing(key, present);
}

// The row is wrapped in a CheckedRow, so each later read of a column it lacks fails the test.
CheckedRow firstRow(sqlite::Database& db, const QString& sql, const sqlite::Args& args) {
    return CheckedRow(db.rawQueryFirst(sql, args));
}

} // namespace testing_support
