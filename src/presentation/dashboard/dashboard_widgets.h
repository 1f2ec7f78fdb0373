// The small widgets the dashboard is assembled from: the tinted snapshot card, the clickable
// launcher card, a label that cuts its text with an ellipsis, and a row layout that wraps.
#pragma once

#include "presentation/dashboard/dashboard_icons.h"

#include <QFrame>
#include <QLabel>
#include <QLayout>

namespace dashboard {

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
class LauncherCard : public QFrame {
    Q_OBJECT
public:
    explicit LauncherCard(QWidget* parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_pressed = false;
};

// Lays its items out left to right and starts a new line when the width is used up.
class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget* parent = nullptr, int spacing = 8);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return m_items.size(); }
    QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    QSize minimumSize() const override;
    QSize sizeHint() const override { return minimumSize(); }
    void setGeometry(const QRect& rect) override;

private:
    int arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> m_items;
    int m_spacing;
};

} // namespace dashboard
