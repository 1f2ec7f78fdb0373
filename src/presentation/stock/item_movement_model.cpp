// The movement table's texts and colours.
#include "presentation/stock/item_movement_model.h"

#include "data/database_helper.h"
#include "presentation/widgets/theme.h"

#include <QFont>
#include <QFontDatabase>

using namespace stock_views;

namespace {

// The Column order sets both the heading order below and the alignment test in data(), which
// right-aligns every column from Rate onward.
enum Column { Date, Voucher, Type, Particulars, Rate, Cost, Delta, Running, ColumnCount };

// The list is a function-local static, built once on first use; its order must match Column.
const QStringList& headings() {
    static const QStringList h = {
        "DATE", "VOUCHER NUMBER", "TYPE",         "NARRATION EXPLANATORY PARTICULARS",
        "RATE", "COST RATE",      "DELTA IMPACT", "RUNNING STOCK"};
    return h;
}

} // namespace

// The ShownRows is given this model and a callback that turns a failed block read into
// fetchFailed.
ItemMovementModel::ItemMovementModel(QObject* parent)
    : QAbstractTableModel(parent),
      m_rows(this, [this](const QString& message) { Q_EMIT fetchFailed(message); }) {}

void ItemMovementModel::setMovements(PagedRows movements) {
    // The newest movements are shown first: their block is read here, so that a ledger that
    // cannot be read fails its load.
    if (movements.size() > 0)
        movements.at(DatabaseHelper::instance().database(), movements.size() - 1);
    // The reset is opened only after the read above succeeds, so a throw leaves the old rows in
    // place and no reset half done.
    beginResetModel();
    m_rows.reset(std::move(movements));
    endResetModel();
}

std::optional<ItemMovementDisplayRow> ItemMovementModel::rowAt(int row) const {
    // The rows are held oldest first, so view row r maps to stored index size - 1 - r. For
    // example, with 5 movements, row 0 reads index 4 and row 4 reads index 0.
    const std::optional<PagedRows::At> at = m_rows.at(m_rows.size() - 1 - row);
    if (!at)
        return std::nullopt;
    const sqlite::CompactRowSet& b = *at->block;
    // Each cell is looked up by column name in the block that holds the row.
    const auto cell = [&](const char* column) { return b.cell(at->row, b.columnIndex(column)); };
    return movementDisplayRow(cell("voucher_date"), cell("voucher_number"), cell("stock"), cell("item_name"),
                              cell("rate"), cell("cost_rate"), at->running);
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
    if (role == Qt::TextAlignmentRole)
        return index.column() >= Rate ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                      : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    if (role == Qt::FontRole) {
        if (index.column() == Voucher)
            return QFontDatabase::systemFont(QFontDatabase::FixedFont);
        if (index.column() == Running) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    }
    // Only these three roles need the row's values, so any other role returns before a block is
    // read.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::ForegroundRole)
        return {};
    const std::optional<ItemMovementDisplayRow> shown = rowAt(index.row());
    if (!shown)
        return {};
    const ItemMovementDisplayRow& r = *shown;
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
    case Qt::ForegroundRole:
        if (index.column() == Cost)
            return theme::kAccentTeal;
        if (index.column() == Delta)
            return r.delta > 0 ? theme::kSuccess : theme::kError;
        return {};
    default:
        return {};
    }
}

QVariant ItemMovementModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // A section past the end of the heading list gives an empty variant.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < headings().size())
        return headings().at(section);
    return {};
}
