// Cards screens are assembled from: a tinted card, a card that acts as one big button, and a
// glyph on a tinted disc or square.
#pragma once

#include "presentation/widgets/glyphs.h"

#include <QFrame>

// A glyph on a tinted disc or rounded square of its own colour.
class TintedGlyph : public QWidget {
    Q_OBJECT
public:
    enum class Shape { Circle, RoundedSquare };
    TintedGlyph(Glyph glyph, const QColor& color, int extent, Shape shape, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap m_pixmap;
    QColor m_color;
    Shape m_shape;
};

// A rounded card filled with its colour at low opacity.
class TintedCard : public QFrame {
    Q_OBJECT
public:
    explicit TintedCard(const QColor& color, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor m_color;
};

// A card that acts as one big button: a click anywhere on it, or Enter or Space while it has the
// focus, emits clicked().
class ClickableCard : public QFrame {
    Q_OBJECT
public:
    explicit ClickableCard(QWidget* parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_pressed = false;
};
