// Column widths for a table narrower than its texts: every column is as wide as its head and its
// cells ask, and one column (a name or a narration) takes what the view has left, giving way down
// to its head's width before any other column is cut. A head is never cut while the view has room.
#pragma once

#include <QObject>

class QTableView;

// The fewest characters a name or a narration shows when it gives way for the figures beside it.
constexpr int kLeastDescribingCharacters = 16;

class ColumnFit : public QObject {
    Q_OBJECT
public:
    // `giving` is the column that takes the room left and gives it up first (-1 for none: every
    // column is kept whole); `squeezable` may then give way down to their heads as well, in order.
    ColumnFit(QTableView* view, int giving, QList<int> squeezable = {});

    // Shares the view's width among the columns in these proportions instead, as far as the
    // heads and the other columns' cells allow; what a column must have more is taken from the
    // giving and the squeezable columns.
    void setShares(QList<double> shares);

    // The giving and squeezable columns give way no further than `characters` of each text they
    // show; the view then asks for the width its columns must have as its least, so that the pane
    // beside it gives way before a description is cut that far or a figure is cut at all.
    void claimLeastWidth(int characters);

    // Lays the columns out again (the view's width or its rows changed).
    void refit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchModel();
    // What column `c` must keep of its texts when it gives way: `characters` of each and the
    // ellipsis, or the whole of a shorter one.
    int leastDescribing(int c) const;

    QTableView* m_view;
    QObject* m_viewport;
    int m_giving;
    QList<int> m_squeezable;
    QList<double> m_shares;
    int m_leastCharacters = 0;
    bool m_fitting = false;
};
