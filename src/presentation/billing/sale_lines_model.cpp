// The stored sale's lines model.
#include "presentation/billing/sale_lines_model.h"

#include "domain/money.h"

#include <QFont>

// The lines are moved in and held for the model's whole life. `decimals` sets the places shown by
// every money figure in the rate and amount columns.
SaleLinesModel::SaleLinesModel(QList<BillingCartLine> lines, int decimals, QObject* parent)
    : QAbstractTableModel(parent), m_lines(std::move(lines)), m_decimals(decimals) {}

// This is a flat table, so a valid parent has no children and only top-level rows are reported.
int SaleLinesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_lines.size());
}

int SaleLinesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 4;
}

namespace {

// The item is left-aligned, the quantity is centred, and the two money columns are right-aligned.
// Both cells and headers use this, so each heading lines up with its column.
Qt::Alignment alignmentOf(int column) {
    if (column == 0)
        return Qt::AlignLeft | Qt::AlignVCenter;
    return column == 1 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter;
}

} // namespace

QVariant SaleLinesModel::data(const QModelIndex& index, int role) const {
    // A row past the end of the held lines yields no data rather than reading outside the list.
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    const BillingCartLine& line = m_lines.at(index.row());
    switch (role) {
    case Qt::TextAlignmentRole:
        return int(alignmentOf(index.column()));
    case Qt::FontRole:
        // Only the amount column is bold. Other columns return no font, so the view's own font
        // applies.
        if (index.column() == 3) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::DisplayRole:
        switch (index.column()) {
        case 0:
            return line.name;
        case 1:
            return QString::number(line.qty);
        case 2:
            return money::figure(line.price, m_decimals);
        default:
            // The amount is not stored but worked out here as price times quantity. For example, a
            // price of 12.5 with a quantity of 3 shows the figure for 37.5 at the model's
            // decimals.
            return money::figure(line.price * double(line.qty), m_decimals);
        }
    default:
        return {};
    }
}

// Vertical headers get nothing. A section outside 0 to 3 gets an empty heading.
QVariant SaleLinesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(alignmentOf(section));
    if (role != Qt::DisplayRole)
        return {};
    static const QString heads[] = {QStringLiteral("Item"), QStringLiteral("Qty"), QStringLiteral("Rate"),
                                    QStringLiteral("Amount")};
    return section >= 0 && section < 4 ? heads[section] : QString();
}
