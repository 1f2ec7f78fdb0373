// Keyed reads over the flat cells of a RowSet, and its map views.
#include "data/sqlite/row_set.h"

#include "data/sqlite/database.h"

namespace sqlite {

qsizetype RowView::size() const {
    return m_set->columnCount();
}

bool RowView::contains(QAnyStringView key) const {
    return m_set->columnIndex(key) >= 0;
}

QVariant RowView::value(QAnyStringView key, const QVariant& fallback) const {
    return m_set->value(m_row, key, fallback);
}

const QVariant& RowView::at(qsizetype column) const {
    return m_set->cell(m_row, column);
}

QVariantMap RowView::toMap() const {
    return m_set->toMap(m_row);
}

RowSet::RowSet(const QStringList& columns) : m_columns(columns) {}

RowSet::RowSet(const QStringList& columns, std::initializer_list<QVariantList> rows) : m_columns(columns) {
    reserve(qsizetype(rows.size()));
    for (const QVariantList& row : rows)
        appendRow(row);
}

// A list has a handful of columns, so a scan beats hashing the key; from the end, so that the
// later of two equal names wins.
qsizetype columnIndexIn(const QStringList& columns, QAnyStringView key) {
    for (qsizetype i = columns.size() - 1; i >= 0; --i)
        if (QAnyStringView::equal(columns.at(i), key))
            return i;
    return -1;
}

qsizetype RowSet::columnIndex(QAnyStringView key) const {
    return columnIndexIn(m_columns, key);
}

RowView RowSet::at(qsizetype row) const {
    Q_ASSERT(row >= 0 && row < m_rows);
    return RowView(*this, row);
}

const QVariant& RowSet::cell(qsizetype row, qsizetype column) const {
    Q_ASSERT(row >= 0 && row < m_rows && column >= 0 && column < m_columns.size());
    return m_cells.at(row * m_columns.size() + column);
}

QVariant RowSet::value(qsizetype row, QAnyStringView key, const QVariant& fallback) const {
    const qsizetype column = columnIndex(key);
    return column < 0 ? fallback : cell(row, column);
}

QVariantMap RowSet::toMap(qsizetype row) const {
    return rowAsMap(*this, row);
}

QList<QVariantMap> RowSet::toMaps() const {
    QList<QVariantMap> maps;
    maps.reserve(m_rows);
    for (qsizetype r = 0; r < m_rows; ++r)
        maps.append(toMap(r));
    return maps;
}

void RowSet::reserve(qsizetype rows) {
    m_cells.reserve(rows * m_columns.size());
}

namespace {
void requireWidth(qsizetype cells, qsizetype columns) {
    if (cells != columns)
        throw DatabaseError(QStringLiteral("a row of %1 cells in a list of %2 columns")
                                .arg(QString::number(cells), QString::number(columns)));
}
} // namespace

void RowSet::appendRow(const QVariantList& cells) {
    requireWidth(cells.size(), m_columns.size());
    m_cells.append(cells);
    ++m_rows;
}

// A row built in place (a derived report) goes in without a list of its own.
void RowSet::appendRow(std::initializer_list<QVariant> cells) {
    requireWidth(qsizetype(cells.size()), m_columns.size());
    for (const QVariant& cell : cells)
        m_cells.append(cell);
    ++m_rows;
}

bool RowSet::operator==(const RowSet& other) const {
    return m_rows == other.m_rows && m_columns == other.m_columns && m_cells == other.m_cells;
}

} // namespace sqlite
