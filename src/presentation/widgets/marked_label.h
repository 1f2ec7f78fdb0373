// A label for messages that may open or close with a pictograph the program's font lacks: it
// keeps its text as given (text() is what was set) and paints the pictograph's mark in its place.
#pragma once

#include <QLabel>

// Plain text only; a text without such a pictograph paints as any label does. Wrapping follows
// wordWrap(), the mark sits beside the first line (opening) or after the last word (closing), in
// the text's colour.
class MarkedLabel : public QLabel {
    Q_OBJECT
public:
    explicit MarkedLabel(QWidget* parent = nullptr);

    // The text as painted, without the pictograph.
    QString shownWords() const;
    // Whether a mark is painted in place of a pictograph.
    bool hasMark() const;
    // Where the mark is painted, in the label's coordinates; empty without one.
    QRect markRect() const;
    // The width of the text and its mark on one line, margins aside.
    int singleLineWidth() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Layout;
    Layout layOut(int width, bool wrap) const;
};
