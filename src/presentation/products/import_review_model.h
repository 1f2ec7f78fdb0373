// The review grid of a parsed import file: one line per accepted row, in file order.
#pragma once

#include "domain/product_csv.h"

#include <QAbstractTableModel>

class ImportReviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ItemCodeColumn, DescriptionColumn, CostColumn, SellingColumn, StockColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;
    // The rows, with the company's decimal places their amounts are shown at.
    void setRows(const QList<products::ProductEntry>& rows, int places);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<products::ProductEntry> m_rows;
    int m_places = 2;
};
