// The returnable lines' model.
#include "presentation/returns/return_lines_model.h"

void ReturnLinesModel::setLines(QList<returns::ReturnLine> lines) {
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

bool ReturnLinesModel::step(int row, int delta) {
    if (row < 0 || row >= m_lines.size())
        return false;
    returns::ReturnLine& line = m_lines[row];
    const int next = line.qty + delta;
    if (next < 0 || next > line.maxAllowedQty)
        return false;
    line.qty = next;
    Q_EMIT dataChanged(index(row), index(row));
    return true;
}

int ReturnLinesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant ReturnLinesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    const returns::ReturnLine& line = m_lines.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return line.name;
    case CapRole:
        return returns::capText(line);
    case PriceRole:
        return returns::moneyText(line.price, m_money);
    case QtyRole:
        return line.qty;
    case AmountRole:
        return returns::moneyText(line.price * line.qty, m_money);
    default:
        return {};
    }
}
