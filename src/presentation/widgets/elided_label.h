// A label for titles that may not fit: it keeps its whole text, wraps it at word breaks onto as
// many lines as it may use, and cuts the last of them with an ellipsis when the room runs out.
#pragma once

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
    // Whether the painted text leaves part of the text out.
    bool isElided() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // The lines painted in `width`, the last one already cut.
    QStringList linesFor(int width) const;
    // The lines that fit the label's present height, the last one cut when some are left out.
    QStringList shownLines() const;
    int m_maxLines = 2;
};
