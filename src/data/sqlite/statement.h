// A prepared SQLite statement: bind positional arguments, step, read columns with their storage
// class kept (INTEGER as qint64, REAL as double, TEXT as QString, BLOB as QByteArray, NULL invalid).
#pragma once

#include "data/sqlite/compact_row_set.h"
#include "data/sqlite/database.h"

struct sqlite3_stmt;

namespace sqlite {

class Statement {
public:
    Statement(Database& db, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(const Args& args);
    void bind(int index, const QVariant& value); // 1-based
    // Steps once: true when a row is ready, false when done.
    bool step();
    void reset();

    int columnCount() const;
    QString columnName(int i) const;
    QStringList columnNames() const;
    QVariant value(int i) const;
    Row row() const;

    // Convenience: bind, step to the end, collect the rows, reset.
    RowSet all(const Args& args = {});
    // The same rows in compact form.
    CompactRowSet compact(const Args& args = {});
    // Convenience: bind, run to completion, reset; yields sqlite3_changes().
    int run(const Args& args = {});

private:
    Database& m_db;
    sqlite3_stmt* m_stmt = nullptr;
    QString m_sql;
    // The rows the last all() yielded: a list is mostly read again at about its last length.
    qsizetype m_lastRowCount = 0;
};

} // namespace sqlite
