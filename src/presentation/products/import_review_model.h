// The review grid of a parsed import file: one line per accepted row, in file order, each read from
// the import's compact rows as it is drawn.
#pragma once

#include "domain/money.h"
#include "domain/product_csv.h"

#include <QAbstractTableModel>

class ImportReviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ItemCodeColumn, DescriptionColumn, CostColumn, SellingColumn, StockColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;
    // The rows, with the company's form their amounts are shown in.
    void setRows(const products::ImportRows& rows, const money::Format& format);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    products::ImportRows m_rows; // shares the import's buffer
    money::Format m_money;
};
