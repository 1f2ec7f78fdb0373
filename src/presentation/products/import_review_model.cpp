// The review grid's model. Cells are made as they are drawn: a file of many thousand lines costs
// only the lines on screen.
#include "presentation/products/import_review_model.h"

#include "presentation/products/product_texts.h"

namespace {

// Cost, selling price and stock (CostColumn and the columns after it) are right-aligned; item code
// and description are left-aligned; every cell is centred vertically.
Qt::Alignment alignmentOf(int column) {
    return (column >= ImportReviewModel::CostColumn ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

} // namespace

// The reset around the swap tells attached views to drop every row they knew and ask again.
void ImportReviewModel::setRows(const products::ImportRows& rows, const money::Format& format) {
    beginResetModel();
    m_rows = rows;
    m_money = format;
    endResetModel();
}

// A flat table: no index has children.
int ImportReviewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ImportReviewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// reviewCells formats the whole row for each cell asked, so only drawn rows cost anything. The
// description also serves as its own tooltip, so cut-off text can be read in full.
QVariant ImportReviewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    if (role == Qt::DisplayRole || (role == Qt::ToolTipRole && index.column() == DescriptionColumn))
        return products::reviewCells(m_rows.at(index.row()), m_money).at(index.column());
    if (role == Qt::TextAlignmentRole)
        return int(alignmentOf(index.column()));
    return {};
}

// Titles follow the Column enum's order; the vertical header gets nothing.
QVariant ImportReviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    static const QStringList titles = {"ITEM CODE", "DESCRIPTION", "COST", "SELLING PRICE", "STOCK"};
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return titles.at(section);
    if (role == Qt::TextAlignmentRole)
        return int(alignmentOf(section));
    return {};
}
