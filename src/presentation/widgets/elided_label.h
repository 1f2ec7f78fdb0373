// A label for titles that may not fit: it keeps its whole text and paints it on one line, cut with
// an ellipsis when the room runs out.
#pragma once

#include <QLabel>

// A label that keeps its whole text (text() is what was set) but paints it on one line, cut
// with an ellipsis when the room runs out.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(const QString& text, QWidget* parent = nullptr);
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
};
