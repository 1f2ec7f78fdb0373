// The shared cards.
#include "presentation/widgets/cards.h"

#include "presentation/widgets/theme.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TintedGlyph::TintedGlyph(Glyph glyph, const QColor& color, int extent, Shape shape, QWidget* parent)
    : QWidget(parent), m_pixmap(glyphPixmap(glyph, color, extent * 11 / 20)), m_color(color), m_shape(shape) {
    setFixedSize(extent, extent);
}

void TintedGlyph::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor tint = m_color;
    tint.setAlphaF(0.16);
    p.setPen(Qt::NoPen);
    p.setBrush(tint);
    if (m_shape == Shape::Circle)
        p.drawEllipse(rect());
    else
        p.drawRoundedRect(rect(), 10, 10);
    const QSizeF size = m_pixmap.deviceIndependentSize();
    p.drawPixmap(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), m_pixmap);
}

TintedCard::TintedCard(const QColor& color, QWidget* parent) : QFrame(parent), m_color(color) {}

namespace {

// `top` at `alpha` laid over the opaque `under`, as one opaque colour.
QColor laidOver(const QColor& top, double alpha, const QColor& under) {
    const auto mix = [alpha](int on, int below) { return qRound(on * alpha + below * (1.0 - alpha)); };
    return QColor(mix(top.red(), under.red()), mix(top.green(), under.green()),
                  mix(top.blue(), under.blue()));
}

} // namespace

void TintedCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Tinted over white, so the card reads the same on any page colour; the edge is its tint laid
    // over the card. Both are worked out as opaque colours: the raster engine strokes a
    // translucent outline many times slower than an opaque one.
    const QColor fill = laidOver(m_color, 0.07, theme::kWhite);
    const QColor edge = laidOver(m_color, 0.28, fill);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(edge, 1));
    p.setBrush(fill);
    p.drawRoundedRect(r, 12, 12);
}

ClickableCard::ClickableCard(QWidget* parent) : QFrame(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
}

void ClickableCard::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        event->accept();
        return;
    }
    QFrame::mousePressEvent(event);
}

void ClickableCard::mouseReleaseEvent(QMouseEvent* event) {
    const bool wasPressed = m_pressed;
    m_pressed = false;
    if (event->button() == Qt::LeftButton && wasPressed && rect().contains(event->position().toPoint())) {
        event->accept();
        Q_EMIT clicked();
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

void ClickableCard::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        event->accept();
        Q_EMIT clicked();
        return;
    }
    QFrame::keyPressEvent(event);
}
