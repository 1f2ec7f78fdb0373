// Column widths for a table narrower than its texts: every column is as wide as its head and its
// cells ask, and one column (a name or a narration) takes what the view has left, giving way down
// to its head's width before any other column is cut. A head is never cut while the view has room.
// Cells are measured over about a screenful of rows, and of each no more than a bounded prefix of
// its text, so a list opens in the same time whatever the length of the texts it holds.
// The fit follows the view's model, also one set after the fit was made, and lays the columns
// out once for all the changes a model reports in one turn of the event loop.
#pragma once

#include "presentation/widgets/cell_text.h"

#include <QObject>
#include <QPointer>

class QAbstractItemModel;

#include <memory>

class QTableView;

// The fewest characters a name or a narration shows when it gives way for the figures beside it.
constexpr int kLeastDescribingCharacters = 16;
// A text of average letters: room kept for the first characters of it is room for as many of a
// name's, whatever the name is.
inline const QString kAverageLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");

class ColumnFit : public QObject {
    Q_OBJECT
public:
    // Of a cell's text no more than this many characters are measured: more is wider than any
    // screen already, and a text of megabytes would cost seconds to lay out at every refit.
    static constexpr qsizetype kMeasuredCharacters = cells::kShownCharacters;
    // A column's cells are measured over about a screenful of rows: measuring every row of a long
    // list (ten thousand products, a year of stock documents) at each refit costs more than reading
    // the list, and a cell past the screenful that is wider reads whole in its tooltip.
    static constexpr int kMeasuredRows = 40;

    // `giving` is the column that takes the room left and gives it up first (-1 for none: every
    // column is kept whole); `squeezable` may then give way down to their heads as well, in order.
    ColumnFit(QTableView* view, int giving, QList<int> squeezable = {});
    ~ColumnFit() override;

    // Shares the view's width among the columns in these proportions instead, as far as the
    // heads and the other columns' cells allow; what a column must have more is taken from the
    // giving and the squeezable columns.
    void setShares(QList<double> shares);

    // The giving and squeezable columns give way no further than `characters` of each text they
    // show; the view then asks for the width its columns must have as its least, so that the pane
    // beside it gives way before a description is cut that far or a figure is cut at all.
    void claimLeastWidth(int characters);
    // The same, but the giving and squeezable columns keep room for `characters` of `sample`
    // (kAverageLetters) whatever they show: what they show then never widens the view,
    // nor moves a pane beside it that holds buttons; a wide text is cut sooner instead.
    void claimLeastWidth(int characters, const QString& sample);

    // Lays the columns out again now (the view's width or its rows changed).
    void refit();

Q_SIGNALS:
    // After every layout of the columns.
    void refitted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class CutCell;

    // Moves the watch to the view's model when it is another than the one watched.
    void watchModel();
    // One refit on the next turn of the event loop, however many changes ask for it before then.
    void queueRefit();
    // The rows whose cells are measured, by logical index.
    QList<int> measuredRows() const;
    // What the widest measured cell of the column asks for.
    int cellsWidth(int column) const;
    // What column `c` must keep of its texts when it gives way: `characters` of each and the
    // ellipsis, or the whole of a shorter one.
    int leastDescribing(int c) const;

    QTableView* m_view;
    QObject* m_viewport;
    QPointer<QAbstractItemModel> m_model;
    bool m_refitQueued = false;
    int m_giving;
    QList<int> m_squeezable;
    QList<double> m_shares;
    int m_leastCharacters = 0;
    QString m_leastSample;
    bool m_fitting = false;
    std::unique_ptr<CutCell> m_cutCell;
};
