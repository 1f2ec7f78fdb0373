// A read-only table of a statement: no selection, no grid, rows of one height, and columns that
// keep their relative widths as the view is resized (given no shares, the widths are left to
// whoever sets them). A model that answers kSpanRole for a row's first cell has that cell cover
// as many columns as it says (a statement's headings and totals).
#pragma once

#include <QTableView>

class StatementTable : public QTableView {
    Q_OBJECT
public:
    // The role under which a model tells how many columns, from the first, a row's first cell covers.
    static constexpr int kSpanRole = Qt::UserRole + 0x5350;

    StatementTable(const QString& objectName, QList<double> shares, QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applySpans();
    void applyWidths();

    QList<double> m_shares;
};
