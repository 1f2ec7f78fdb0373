// The returnable lines' model.
#include "presentation/returns/return_lines_model.h"

void ReturnLinesModel::setLines(QList<returns::ReturnLine> lines) {
    // Resetting the model around the swap makes attached views drop their old rows and any open
    // editor, so a new list with fewer lines never leaves a view pointing past the end.
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

bool ReturnLinesModel::step(int row, int delta) {
    if (row < 0 || row >= m_lines.size())
        return false;
    // A step is just a new quantity, so it gets the same range check as typing. With qty 3, cap 3
    // and delta +1, setQuantity is asked for 4, refuses it and returns false.
    return setQuantity(row, m_lines.at(row).qty + delta);
}

bool ReturnLinesModel::setQuantity(int row, int qty) {
    if (row < 0 || row >= m_lines.size())
        return false;
    returns::ReturnLine& line = m_lines[row];
    // An unchanged quantity is refused as well, so no dataChanged is sent and no repaint happens
    // for a click that changes nothing.
    if (qty < 0 || qty > line.maxAllowedQty || qty == line.qty)
        return false;
    line.qty = qty;
    Q_EMIT dataChanged(index(row), index(row));
    return true;
}

Qt::ItemFlags ReturnLinesModel::flags(const QModelIndex& index) const {
    // The quantity is the line's one value to edit.
    return QAbstractListModel::flags(index) | Qt::ItemIsEditable;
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
    case CapValueRole:
        return line.maxAllowedQty;
    case AmountRole:
        // The amount is not stored: it is worked out from price and quantity on each read. Price
        // 50 with qty 3 gives 150 in the company's money format.
        return returns::moneyText(line.price * line.qty, m_money);
    default:
        return {};
    }
}
