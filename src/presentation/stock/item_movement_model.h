// The item ledger's movement table: one row per movement, newest first, with the texts and
// colours of its eight columns.
#pragma once

#include "domain/stock_views.h"

#include <QAbstractTableModel>

class ItemMovementModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(QList<stock_views::ItemMovementDisplayRow> rows);
    // The company's form, which the rates and costs are shown in.
    void setMoney(const money::Format& format) { m_money = format; }
    const QList<stock_views::ItemMovementDisplayRow>& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<stock_views::ItemMovementDisplayRow> m_rows;
    money::Format m_money;
};
