// Column widths for a table narrower than its texts: every column is as wide as its head and its
// cells ask, and one column (a name or a narration) takes what the view has left, giving way down
// to its head's width before any other column is cut. A head is never cut while the view has room.
// The fit follows the view's model, also one set after the fit was made, and lays the columns
// out once for all the changes a model reports in one turn of the event loop.
#pragma once

#include <QObject>
#include <QPointer>

class QAbstractItemModel;

class QTableView;

class ColumnFit : public QObject {
    Q_OBJECT
public:
    // `giving` is the column that takes the room left and gives it up first; `squeezable` may
    // then give way down to their heads as well, in order.
    ColumnFit(QTableView* view, int giving, QList<int> squeezable = {});

    // Shares the view's width among the columns in these proportions instead, as far as the
    // heads and the other columns' cells allow; what a column must have more is taken from the
    // giving and the squeezable columns.
    void setShares(QList<double> shares);

    // Lays the columns out again now (the view's width or its rows changed).
    void refit();

Q_SIGNALS:
    // After every layout of the columns.
    void refitted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Moves the watch to the view's model when it is another than the one watched.
    void watchModel();
    // One refit on the next turn of the event loop, however many changes ask for it before then.
    void queueRefit();

    QTableView* m_view;
    QObject* m_viewport;
    QPointer<QAbstractItemModel> m_model;
    bool m_refitQueued = false;
    int m_giving;
    QList<int> m_squeezable;
    QList<double> m_shares;
    bool m_fitting = false;
};
