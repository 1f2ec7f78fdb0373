// The rows of one statement in compact form, for the longest lists: each cell as SQLite holds it
// (an integer, a real, or where its text lies in one shared UTF-8 buffer) in sixteen bytes, and a
// QVariant made only when a cell is read as one. A year of a busy ledger costs two blocks of
// memory instead of an object per cell and a string per text.
#pragma once

#include "data/sqlite/row_set.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

struct sqlite3_stmt;

namespace sqlite {

class CompactRowSet;

// One row read in place; it lives no longer than its set.
class CompactRowView {
public:
    CompactRowView(const CompactRowSet& set, qsizetype row) : m_set(&set), m_row(row) {}
    qsizetype index() const { return m_row; }
    // The cell of column `key` as a RowSet holds it, or `fallback` when the set has no such column.
    QVariant value(QAnyStringView key, const QVariant& fallback = {}) const;
    QVariantMap toMap() const;
    operator QVariantMap() const { return toMap(); }

private:
    const CompactRowSet* m_set;
    qsizetype m_row;
};

class CompactRowSet {
public:
    using const_iterator = RowIterator<CompactRowSet, CompactRowView>;

    CompactRowSet() = default;
    explicit CompactRowSet(const QStringList& columns) : m_columns(columns) {}

    const QStringList& columns() const { return m_columns; }
    qsizetype columnCount() const { return m_columns.size(); }
    qsizetype columnIndex(QAnyStringView key) const { return columnIndexIn(m_columns, key); }

    qsizetype size() const { return m_rows; }
    qsizetype count() const { return m_rows; }
    bool isEmpty() const { return m_rows == 0; }
    CompactRowView at(qsizetype row) const { return CompactRowView(*this, row); }
    CompactRowView operator[](qsizetype row) const { return at(row); }
    CompactRowView first() const { return at(0); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, m_rows); }

    // The cells of (row, column), read without a QVariant. A text read as a number, or a number as
    // a text, converts as SQLite would not: callers read each column as the type it holds.
    bool isNull(qsizetype row, qsizetype column) const;
    qint64 integer(qsizetype row, qsizetype column) const; // an integer cell, or a real one truncated
    double real(qsizetype row, qsizetype column) const;    // a real cell, or an integer one widened
    // The bytes of a text (or blob) cell, valid as long as the set; empty for any other cell.
    QByteArrayView utf8(qsizetype row, qsizetype column) const;
    // A text cell as text; a null QString for NULL.
    QString text(qsizetype row, qsizetype column) const;

    // The cell as a RowSet holds it: qint64, double, QString, QByteArray, or invalid for NULL.
    QVariant cell(qsizetype row, qsizetype column) const;
    QVariant value(qsizetype row, QAnyStringView key, const QVariant& fallback = {}) const;
    QVariantMap toMap(qsizetype row) const;

    // Room for `rows` rows and `textBytes` bytes of their texts.
    void reserve(qsizetype rows, qsizetype textBytes);
    // Appends the current row of `stmt`, which must have as many columns as the set.
    void appendRowOf(sqlite3_stmt* stmt);

    // The rows as the other lists travel, for callers that want them so (tools, tests).
    RowSet toRowSet() const;
    operator RowSet() const { return toRowSet(); }

private:
    enum class Kind : quint8 { Null, Integer, Real, Text, Blob };
    struct Cell {
        union {
            qint64 integer;
            double real;
            struct {
                quint32 offset; // into m_texts
                quint32 length;
            } text;
        };
        Kind kind = Kind::Null;
    };
    const Cell& cellAt(qsizetype row, qsizetype column) const {
        return m_cells.at(row * m_columns.size() + column);
    }

    QStringList m_columns;
    QList<Cell> m_cells; // row-major
    QByteArray m_texts;
    qsizetype m_rows = 0;
};

} // namespace sqlite
