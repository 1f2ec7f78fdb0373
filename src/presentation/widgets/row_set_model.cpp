// The row-set table model: keys are looked up once per row set, cells are read in place.
#include "presentation/widgets/row_set_model.h"

#include <QBrush>

namespace {
const QVariant kNoCell;

QString ownText(const QVariant& cell) {
    return cell.isNull() ? QString() : cell.toString();
}
} // namespace

RowSetModel::RowSetModel(QList<RowSetColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns)), m_cellColumn(m_columns.size(), -1) {}

void RowSetModel::setRows(sqlite::RowSet rows) {
    beginResetModel();
    m_rows = std::move(rows);
    for (qsizetype c = 0; c < m_columns.size(); ++c)
        m_cellColumn[c] = m_rows.columnIndex(m_columns.at(c).key);
    endResetModel();
}

int RowSetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int RowSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant RowSetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_columns.size())
        return {};
    const RowSetColumn& column = m_columns.at(index.column());
    const qsizetype at = m_cellColumn.at(index.column());
    const QVariant& cell = at < 0 ? kNoCell : m_rows.cell(index.row(), at);
    switch (role) {
    case Qt::DisplayRole:
        return column.text ? column.text(cell, m_rows.at(index.row())) : ownText(cell);
    case Qt::ToolTipRole: {
        // A view may cut a long name or figure short to fit its column; the pointer reads it whole.
        const QString text = data(index, Qt::DisplayRole).toString();
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    case Qt::TextAlignmentRole:
        return column.alignment.toInt();
    case Qt::ForegroundRole: {
        if (!column.colour)
            return {};
        const QColor colour = column.colour(cell, m_rows.at(index.row()));
        return colour.isValid() ? QVariant(QBrush(colour)) : QVariant();
    }
    case CellRole:
        return cell;
    default:
        return {};
    }
}

QVariant RowSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return m_columns.at(section).heading;
    // A right-aligned column of amounts has its heading over the figures.
    if (role == Qt::TextAlignmentRole)
        return m_columns.at(section).alignment.toInt();
    return {};
}
