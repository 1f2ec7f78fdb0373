// The shared cards.
#include "presentation/widgets/cards.h"

#include "presentation/widgets/theme.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TintedGlyph::TintedGlyph(Glyph glyph, const QColor& color, int extent, Shape shape, QWidget* parent)
    : QWidget(parent), m_pixmap(glyphPixmap(glyph, color, extent * 11 / 20)), m_color(color), m_shape(shape) {
    setFixedSize(extent, extent);
}

namespace {

// A tinted disc or rounded square filling `square`, its glyph centred on it.
void paintTinted(QPainter& p, const QRect& square, const QPixmap& pixmap, const QColor& color,
                 TintedGlyph::Shape shape) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QColor tint = color;
    tint.setAlphaF(0.16);
    p.setPen(Qt::NoPen);
    p.setBrush(tint);
    if (shape == TintedGlyph::Shape::Circle)
        p.drawEllipse(square);
    else
        p.drawRoundedRect(square, 10, 10);
    const QSizeF size = pixmap.deviceIndependentSize();
    p.drawPixmap(QPointF(square.x() + (square.width() - size.width()) / 2,
                         square.y() + (square.height() - size.height()) / 2),
                 pixmap);
    p.restore();
}

// A bare glyph's picture as a label shows it: scaled smoothly to the screen's pixel ratio once,
// and kept for that ratio.
const QPixmap& shownAt(const QPixmap& pixmap, qreal ratio, QPixmap& kept) {
    if (qFuzzyCompare(pixmap.devicePixelRatio(), ratio))
        return pixmap;
    if (kept.isNull() || !qFuzzyCompare(kept.devicePixelRatio(), ratio)) {
        kept = pixmap.scaled((pixmap.deviceIndependentSize() * ratio).toSize(), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
        kept.setDevicePixelRatio(ratio);
    }
    return kept;
}

// The room a card keeps for a glyph it paints: spaced from its neighbours as a widget is (a plain
// spacer counts as empty, and a layout puts no spacing beside an empty item).
class GlyphRoom : public QSpacerItem {
public:
    explicit GlyphRoom(int extent) : QSpacerItem(extent, extent, QSizePolicy::Fixed, QSizePolicy::Fixed) {}
    bool isEmpty() const override { return false; }
};

} // namespace

void TintedGlyph::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintTinted(p, rect(), m_pixmap, m_color, m_shape);
}

void CardGlyphs::addTinted(QBoxLayout* layout, Glyph glyph, const QColor& color, int extent,
                           TintedGlyph::Shape shape) {
    auto* room = new GlyphRoom(extent);
    layout->addSpacerItem(room);
    m_items.append({room, glyphPixmap(glyph, color, extent * 11 / 20), color, true, shape, extent});
}

void CardGlyphs::addBare(QBoxLayout* layout, Glyph glyph, const QColor& color, int size) {
    auto* room = new GlyphRoom(size);
    layout->addSpacerItem(room);
    m_items.append({room, glyphPixmap(glyph, color, size), QColor(), false, TintedGlyph::Shape::Circle, size});
}

void CardGlyphs::paint(QPainter& painter) const {
    for (const Item& item : m_items) {
        // The room stretches across the layout; the glyph keeps its size in the middle of it, as a
        // fixed-size widget would.
        const QRect cell = item.room->geometry();
        const QRect square(cell.x() + (cell.width() - item.extent) / 2,
                           cell.y() + (cell.height() - item.extent) / 2, item.extent, item.extent);
        if (item.tinted)
            paintTinted(painter, square, item.pixmap, item.tint, item.shape);
        else
            painter.drawPixmap(square.topLeft(),
                               shownAt(item.pixmap, painter.device()->devicePixelRatioF(), item.shown));
    }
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
