// The rows of one statement as a list: the column names once and every cell in one flat,
// row-major list, read through light row views keyed by the same names.
#pragma once

#include <QAnyStringView>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <initializer_list>
#include <iterator>

namespace sqlite {

class RowSet;
class Statement;

// What the row lists share (RowSet here, CompactRowSet for the longest lists).
// The position of column `key` among `columns`, or -1; with two columns of one name the later
// one counts, as it would in a map built column by column.
qsizetype columnIndexIn(const QStringList& columns, QAnyStringView key);

// Row `row` of a list as a map, each cell as the list reads it.
template <class Rows> QVariantMap rowAsMap(const Rows& rows, qsizetype row) {
    QVariantMap map;
    for (qsizetype c = 0; c < rows.columnCount(); ++c)
        map.insert(rows.columns().at(c), rows.cell(row, c));
    return map;
}

// The iterator over a list's rows, yielding a view of each.
template <class Rows, class View> class RowIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = View;
    using difference_type = qsizetype;
    using pointer = void;
    using reference = View;

    RowIterator(const Rows* rows, qsizetype row) : m_rows(rows), m_row(row) {}
    View operator*() const { return View(*m_rows, m_row); }
    RowIterator& operator++() {
        ++m_row;
        return *this;
    }
    RowIterator operator++(int) {
        RowIterator was = *this;
        ++m_row;
        return was;
    }
    bool operator==(const RowIterator& other) const { return m_row == other.m_row; }

private:
    const Rows* m_rows;
    qsizetype m_row;
};

// One row of a RowSet, read in place. It points into the set, so it lives no longer than the set.
// It converts to a QVariantMap for code that wants one row as a map.
class RowView {
public:
    RowView(const RowSet& set, qsizetype row) : m_set(&set), m_row(row) {}

    qsizetype index() const { return m_row; }
    // The number of cells, which is the set's number of columns.
    qsizetype size() const;
    bool contains(QAnyStringView key) const;
    // The cell of column `key`, or `fallback` when the set has no such column.
    QVariant value(QAnyStringView key, const QVariant& fallback = {}) const;
    // The cell of the column at `column` (0-based, in the statement's order).
    const QVariant& at(qsizetype column) const;

    QVariantMap toMap() const;
    operator QVariantMap() const { return toMap(); }

private:
    const RowSet* m_set;
    qsizetype m_row;
};

class RowSet {
public:
    using const_iterator = RowIterator<RowSet, RowView>;

    RowSet() = default;
    explicit RowSet(const QStringList& columns);
    // Rows of `columns.size()` cells each, in the order of `columns` (tests, hand-built lists).
    RowSet(const QStringList& columns, std::initializer_list<QVariantList> rows);

    // The column names in the order the statement gave them; an empty set keeps them too.
    const QStringList& columns() const { return m_columns; }
    qsizetype columnCount() const { return m_columns.size(); }
    // The position of column `key`, or -1. With two columns of one name the later one counts, as
    // it would in a map built column by column.
    qsizetype columnIndex(QAnyStringView key) const;

    qsizetype size() const { return m_rows; }
    qsizetype count() const { return m_rows; }
    bool isEmpty() const { return m_rows == 0; }

    RowView at(qsizetype row) const;
    RowView operator[](qsizetype row) const { return at(row); }
    RowView first() const { return at(0); }
    RowView last() const { return at(m_rows - 1); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, m_rows); }

    const QVariant& cell(qsizetype row, qsizetype column) const;
    // The cell of `row` in column `key`, or `fallback` when there is no such column.
    QVariant value(qsizetype row, QAnyStringView key, const QVariant& fallback = {}) const;
    QVariantMap toMap(qsizetype row) const;
    QList<QVariantMap> toMaps() const;
    // Every cell, row after row.
    const QVariantList& cells() const { return m_cells; }

    // Room for `rows` rows, so a list of known length fills without growing.
    void reserve(qsizetype rows);
    // Appends one row; it must hold one cell per column.
    void appendRow(const QVariantList& cells);
    void appendRow(std::initializer_list<QVariant> cells);

    bool operator==(const RowSet& other) const;

private:
    friend class Statement; // fills the cells in place, one row at a time

    QStringList m_columns;
    QVariantList m_cells;
    qsizetype m_rows = 0;
};

} // namespace sqlite
