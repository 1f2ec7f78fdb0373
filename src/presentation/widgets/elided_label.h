// A label for titles that may not fit: it keeps its whole text, wraps it at spaces onto as many
// lines as it may use (a word wider than the label is broken anywhere), and cuts the last of them
// with an ellipsis when the room runs out.
#pragma once

#include <QHash>
#include <QLabel>

// text() is what was set; what is painted is the text laid out in the label's width, at most
// maximumLineCount() lines (two unless set), the last cut short with an ellipsis when more
// would be needed.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(const QString& text, QWidget* parent = nullptr);

    void setMaximumLineCount(int lines);
    int maximumLineCount() const { return m_maxLines; }
    // Whether the painted text leaves part of the text out, as the label's own layout says.
    bool isElided() const;
    // The lines as painted.
    QStringList shownLines() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    struct Layout {
        QStringList lines;
        bool cut = false;
    };
    // The text laid out in `width` on at most `maxLines` lines, the last one already cut.
    Layout layOut(int width, int maxLines) const;
    // The layout in the label's present size.
    Layout shown() const;
    // How many lines the text takes in `width`, as layOut() would lay it out.
    int lineCount(int width) const;
    // The text's one-line width, its line count at the widths asked so far, and the lines last
    // painted: a layout asks the same widths many times over, and each answer shapes the whole
    // text. Kept for the text, font and line limit they were measured with.
    struct Measures {
        QString text;
        QFont font;
        int maxLines = 0;
        int oneLine = -1;
        // The one-line width of the text with its runs of spaces made one (-1 until measured),
        // and whether that text is more than one character, so that it can be broken.
        int wholeLine = -1;
        bool breakable = false;
        QHash<int, int> lineCounts;
        QSize shownIn; // width, and lines the height holds
        Layout shown;
    };
    Measures& measures() const;
    // The text's width on one line, measured once for `kept`.
    int oneLineWidth(Measures& kept) const;
    int m_maxLines = 2;
    mutable Measures m_measures;
};
