// A read-only table of a statement: no selection, no grid, rows of one height, and columns that
// keep their relative widths as the view is resized (given no shares, the widths are left to
// whoever sets them). Over a StatementLinesModel it also lets each
// heading and total cover the columns its line asks for.
#pragma once

#include <QTableView>

class StatementTable : public QTableView {
    Q_OBJECT
public:
    StatementTable(const QString& objectName, QList<double> shares, QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applySpans();
    void applyWidths();

    QList<double> m_shares;
};
