// The compact rows: filled from a statement's current row, read by cell or as keyed rows.
#include "data/sqlite/compact_row_set.h"

#include "data/sqlite/database.h"

#include <sqlite3.h>

#include <limits>

namespace sqlite {

// Looks the column up by name on every call, then reads this view's row from the set; nothing is
// cached in the view.
QVariant CompactRowView::value(QAnyStringView key, const QVariant& fallback) const {
    return m_set->value(m_row, key, fallback);
}

QVariantMap CompactRowView::toMap() const {
    return m_set->toMap(m_row);
}

bool CompactRowSet::isNull(qsizetype row, qsizetype column) const {
    return cellAt(row, column).kind == Kind::Null;
}

// A real cell is cut toward zero by the cast (2.9 gives 2, -2.9 gives -2); a text, blob or NULL
// cell reads as 0.
qint64 CompactRowSet::integer(qsizetype row, qsizetype column) const {
    const Cell& c = cellAt(row, column);
    return c.kind == Kind::Integer ? c.integer : c.kind == Kind::Real ? qint64(c.real) : 0;
}

double CompactRowSet::real(qsizetype row, qsizetype column) const {
    const Cell& c = cellAt(row, column);
    return c.kind == Kind::Real ? c.real : c.kind == Kind::Integer ? double(c.integer) : 0.0;
}

// The view points into the shared m_texts buffer at the cell's offset, so a later appendRowOf that
// grows the buffer may move the bytes it points at.
QByteArrayView CompactRowSet::utf8(qsizetype row, qsizetype column) const {
    const Cell& c = cellAt(row, column);
    if (c.kind != Kind::Text && c.kind != Kind::Blob)
        return {};
    return QByteArrayView(m_texts.constData() + c.text.offset, c.text.length);
}

// NULL is checked first so it yields a null QString rather than an empty one; a number goes
// through QVariant's conversion, so integer 42 reads as "42".
QString CompactRowSet::text(qsizetype row, qsizetype column) const {
    return isNull(row, column) ? QString() : cell(row, column).toString();
}

QVariant CompactRowSet::cell(qsizetype row, qsizetype column) const {
    const Cell& c = cellAt(row, column);
    switch (c.kind) {
    case Kind::Integer:
        return QVariant(c.integer);
    case Kind::Real:
        return QVariant(c.real);
    case Kind::Text:
        return QVariant(QString::fromUtf8(utf8(row, column)));
    case Kind::Blob:
        return QVariant(utf8(row, column).toByteArray());
    case Kind::Null:
        break;
    }
    return QVariant();
}

// The fallback stands only for an unknown column name; a NULL cell in a known column yields an
// invalid QVariant, not the fallback.
QVariant CompactRowSet::value(qsizetype row, QAnyStringView key, const QVariant& fallback) const {
    const qsizetype column = columnIndex(key);
    return column < 0 ? fallback : cell(row, column);
}

QVariantMap CompactRowSet::toMap(qsizetype row) const {
    return rowAsMap(*this, row);
}

// Cells are counted per row times the columns, so 1000 rows of 3 columns reserve 3000 cells; the
// columns must already be set.
void CompactRowSet::reserve(qsizetype rows, qsizetype textBytes) {
    m_cells.reserve(rows * m_columns.size());
    m_texts.reserve(textBytes);
}

// One Cell is appended per column in order, keeping the row-major layout that cellAt's row ×
// columns + column index relies on; the row count rises only once the whole row is in.
void CompactRowSet::appendRowOf(sqlite3_stmt* stmt) {
    const int n = int(m_columns.size());
    for (int i = 0; i < n; ++i) {
        Cell& c = m_cells.emplaceBack();
        switch (sqlite3_column_type(stmt, i)) {
        case SQLITE_INTEGER:
            c.kind = Kind::Integer;
            c.integer = sqlite3_column_int64(stmt, i);
            break;
        case SQLITE_FLOAT:
            c.kind = Kind::Real;
            c.real = sqlite3_column_double(stmt, i);
            break;
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const bool text = sqlite3_column_type(stmt, i) == SQLITE_TEXT;
            // The bytes first, then their length, as SQLite asks.
            const char* bytes = text ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, i))
                                     : static_cast<const char*>(sqlite3_column_blob(stmt, i));
            const int length = sqlite3_column_bytes(stmt, i);
            // Offsets and lengths are 32-bit, so the whole buffer must stay within quint32 range;
            // the check comes before the append so no offset can wrap.
            if (qsizetype(m_texts.size()) + length > qsizetype(std::numeric_limits<quint32>::max()))
                throw DatabaseError(QStringLiteral("a list's texts exceed what one list holds"));
            c.kind = text ? Kind::Text : Kind::Blob;
            c.text.offset = quint32(m_texts.size());
            c.text.length = quint32(length);
            m_texts.append(bytes, length);
            break;
        }
        // SQLITE_NULL ends up here.
        default:
            c.kind = Kind::Null;
        }
    }
    ++m_rows;
}

// Every cell becomes a QVariant here, with one cell list reused and cleared between rows.
RowSet CompactRowSet::toRowSet() const {
    RowSet rows(m_columns);
    rows.reserve(m_rows);
    QVariantList cells;
    for (qsizetype r = 0; r < m_rows; ++r) {
        cells.clear();
        for (qsizetype c = 0; c < m_columns.size(); ++c)
            cells.append(cell(r, c));
        rows.appendRow(cells);
    }
    return rows;
}

} // namespace sqlite
