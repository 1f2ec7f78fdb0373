// The trial balance as a table: one row per account with a debit or a credit, then the footer
// of the two totals. Its heading row is the view's header.
#pragma once

#include "domain/financial_statement_lines.h"

#include <QAbstractTableModel>

class TrialBalanceModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setView(statements::TrialBalanceView view);
    // The footer is the last row.
    bool isFooter(int row) const { return row == m_view.lines.size(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    statements::TrialBalanceView m_view;
};
