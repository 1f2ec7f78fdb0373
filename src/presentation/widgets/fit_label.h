// A label for a figure that must stay within the room its card gives it: the text shrinks to a
// smallest size, then is cut with an ellipsis, and the whole figure is always in its tooltip.
#pragma once

#include <QLabel>

class FitLabel : public QLabel {
    Q_OBJECT
public:
    explicit FitLabel(const QString& text = QString(), QWidget* parent = nullptr);

    // Sets the text and the tooltip with it. QLabel::setText is not virtual: set the text through
    // a FitLabel pointer.
    void setText(const QString& text);
    QSize minimumSizeHint() const override;
    // The font the text is painted in at the label's present width.
    QFont fittedFont() const;
    // Whether the painted text is cut short.
    bool isElided() const;

protected:
    void paintEvent(QPaintEvent*) override;
};
