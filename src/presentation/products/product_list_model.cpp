// The product list model.
#include "presentation/products/product_list_model.h"

#include "presentation/products/product_texts.h"
#include "presentation/widgets/theme.h"

void ProductListModel::setProducts(const QList<QVariantMap>& products) {
    // A new product list or query changes the rows wholesale, so the model resets instead of
    // reporting single rows.
    beginResetModel();
    m_filter.setProducts(products);
    endResetModel();
}

void ProductListModel::setQuery(const QString& query) {
    beginResetModel();
    m_filter.setQuery(query);
    endResetModel();
}

void ProductListModel::setEditedId(std::optional<qint64> id) {
    // The same id changes nothing. A new id repaints every shown cell, because both the old and
    // the new edited rows change their background and EditedRole. An empty list emits nothing,
    // since index(-1) would be invalid.
    if (id == m_editedId)
        return;
    m_editedId = id;
    if (m_filter.size() > 0)
        Q_EMIT dataChanged(index(0, 0), index(m_filter.size() - 1, ColumnCount - 1));
}

void ProductListModel::setMoney(const money::Format& format) {
    // Only the symbol and the places are compared; an equal pair leaves the model as it is.
    if (format.symbol == m_money.symbol && format.places == m_money.places)
        return;
    beginResetModel();
    m_money = format;
    endResetModel();
}

const QVariantMap& ProductListModel::productAt(int row) const {
    return m_filter.at(row);
}

qint64 ProductListModel::idAt(int row) const {
    return productAt(row).value(QStringLiteral("id")).toLongLong();
}

int ProductListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_filter.size();
}

int ProductListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ProductListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_filter.size())
        return {};
    const int column = index.column();
    // The edited mark goes by the product's id, not the row, so it follows the product through
    // searches and reloads.
    const bool edited = m_editedId && idAt(index.row()) == *m_editedId;
    switch (role) {
    case Qt::DisplayRole:
        // The edit column has no text; ProductEditDelegate draws it.
        return column == EditColumn
                   ? QVariant()
                   : QVariant(products::listCells(productAt(index.row()), m_money).at(column));
    case Qt::ToolTipRole:
        if (column == EditColumn)
            return kEditTip;
        // The description's tooltip repeats its text, so a description cut short by the column
        // width can still be read whole.
        if (column == DescriptionColumn)
            return products::listCells(productAt(index.row()), m_money).at(column);
        return {};
    case Qt::TextAlignmentRole:
        // Cost, selling, tax and stock (columns 2 to 5) are right-aligned, and every other column
        // is left-aligned.
        return int((column >= CostColumn && column <= StockColumn ? Qt::AlignRight : Qt::AlignLeft) |
                   Qt::AlignVCenter);
    case Qt::ForegroundRole:
        return column == DescriptionColumn ? QVariant(theme::kNavy) : QVariant();
    case Qt::BackgroundRole:
        return edited ? QVariant(theme::kWarningFill) : QVariant();
    case ProductIdRole:
        return idAt(index.row());
    case EditedRole:
        return edited;
    default:
        return {};
    }
}

QVariant ProductListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The titles follow the Column enum's order; the edit column has none.
    static const QStringList titles = {"ITEM CODE", "DESCRIPTION", "COST RATE", "SELLING RATE",
                                       "TAX",       "STOCK",       QString()};
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return titles.at(section);
    if (role == Qt::TextAlignmentRole)
        return int((section >= CostColumn && section <= StockColumn ? Qt::AlignRight : Qt::AlignLeft) |
                   Qt::AlignVCenter);
    return {};
}
