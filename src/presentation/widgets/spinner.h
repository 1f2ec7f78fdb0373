// An indeterminate circular progress indicator: a rotating arc.
#pragma once

#include <QColor>
#include <QWidget>

class QVariantAnimation;

class Spinner : public QWidget {
    Q_OBJECT
public:
    explicit Spinner(QColor color, QWidget* parent = nullptr);
    // Also the fixed size the constructor sets.
    QSize sizeHint() const override { return {48, 48}; }

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    QColor m_color;
    // The arc's current rotation in degrees, 0 to 360, set by the animation.
    int m_angle = 0;
    // A child of the spinner; it runs only between show and hide.
    QVariantAnimation* m_animation;
};
