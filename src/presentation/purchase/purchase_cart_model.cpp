// The cart model.
#include "presentation/purchase/purchase_cart_model.h"

#include "domain/number_text.h"

// Each change resets the whole model. The panel saves the current row before the reset and
// restores it afterwards.
void PurchaseCartModel::setLines(const QList<purchase::CartLine>& lines) {
    beginResetModel();
    m_lines = lines;
    endResetModel();
}

// A new symbol or decimal count changes the text of every row, so a reset repaints them all.
void PurchaseCartModel::setMoneyFormat(const QString& symbol, int decimals) {
    beginResetModel();
    m_symbol = symbol;
    m_decimals = decimals;
    endResetModel();
}

int PurchaseCartModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant PurchaseCartModel::data(const QModelIndex& index, int role) const {
    // Rows past the end of the list return an empty value instead of reaching at() out of range.
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    const purchase::CartLine& line = m_lines.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    // The tooltip carries the full name, which the painter may cut short with an ellipsis.
    case Qt::ToolTipRole:
        return line.name;
    case TaxTextRole:
        return QStringLiteral("Tax: ") + numtext::real(line.taxPercent) + QLatin1Char('%');
    case QtyTextRole:
        return QString::number(line.qty);
    case RateTextRole:
        return purchase::money(m_symbol, line.cost, m_decimals);
    case TotalTextRole:
        // The line total is cost times quantity, computed on each request. For example, cost 12.5
        // and quantity 3 give 37.5 before formatting.
        return purchase::money(m_symbol, line.cost * double(line.qty), m_decimals);
    default:
        return {};
    }
}
