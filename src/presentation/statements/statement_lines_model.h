// The lines of one statement view (profit and loss, or a column of the balance sheet) as a table
// of three columns: code, name and amount. Heading lines fill the whole row, totals and strips
// their label's two columns; the view asks each row's first cell under StatementTable::kSpanRole.
#pragma once

#include "domain/financial_statement_lines.h"

#include <QAbstractTableModel>

class StatementLinesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setLines(QList<statements::StatementLine> lines);
    const QList<statements::StatementLine>& lines() const { return m_lines; }
    // How many columns, from the first, the row's first cell covers.
    int spanOf(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<statements::StatementLine> m_lines;
};
