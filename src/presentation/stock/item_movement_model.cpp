// The movement table's texts and colours.
#include "presentation/stock/item_movement_model.h"

#include "presentation/widgets/theme.h"

#include <QFont>
#include <QFontDatabase>

using namespace stock_views;

namespace {

enum Column { Date, Voucher, Type, Particulars, Rate, Cost, Delta, Running, ColumnCount };

const QStringList& headings() {
    static const QStringList h = {
        "DATE", "VOUCHER NUMBER", "TYPE",         "NARRATION EXPLANATORY PARTICULARS",
        "RATE", "COST RATE",      "DELTA IMPACT", "RUNNING STOCK"};
    return h;
}

} // namespace

void ItemMovementModel::setRows(QList<ItemMovementDisplayRow> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int ItemMovementModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ItemMovementModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ItemMovementModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const ItemMovementDisplayRow& r = m_rows.at(index.row());
    switch (role) {
    case Qt::ToolTipRole: // a long narration is cut to its column
        return data(index, Qt::DisplayRole);
    case Qt::DisplayRole:
        switch (index.column()) {
        case Date:
            return dayOf(r.date);
        case Voucher:
            return r.voucherNo;
        case Type:
            return r.type;
        case Particulars:
            return r.particulars;
        case Rate:
            return rateText(r.rate, m_money);
        case Cost:
            return rateText(r.cost, m_money);
        case Delta:
            return deltaText(r.delta);
        case Running:
            return quantityText(r.runningStock);
        default:
            return {};
        }
    case Qt::TextAlignmentRole:
        return index.column() >= Rate ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                      : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        if (index.column() == Cost)
            return theme::kAccentTeal;
        if (index.column() == Delta)
            return r.delta > 0 ? theme::kSuccess : theme::kError;
        return {};
    case Qt::FontRole:
        if (index.column() == Voucher)
            return QFontDatabase::systemFont(QFontDatabase::FixedFont);
        if (index.column() == Running) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

QVariant ItemMovementModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < headings().size())
        return headings().at(section);
    return {};
}
