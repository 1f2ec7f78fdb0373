// The dashboard's building-block widgets.
#include "presentation/dashboard/dashboard_widgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace dashboard {

// Paints a label's text on one line cut with an ellipsis, a glyph on a tinted disc or rounded
// square, and a card tinted over white; it also turns a frame into a button that emits clicked()
// on a mouse click or key, and lays out items in wrapping rows. FlowLayout's arrange() serves both
// heightForWidth, which only measures, and setGeometry, which also places each item.
ElidedLabel::ElidedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    // Ignored width lets the layout squeeze the label below its text's width; paintEvent then cuts
    // the text to fit.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

QSize ElidedLabel::minimumSizeHint() const {
    // At the least, one wide letter and the ellipsis stay visible.
    return {fontMetrics().horizontalAdvance(QStringLiteral("W…")), fontMetrics().height()};
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = contentsRect();
    p.setPen(palette().color(foregroundRole()));
    p.setFont(font());
    p.drawText(r, int(alignment()) | Qt::TextSingleLine,
               fontMetrics().elidedText(text(), Qt::ElideRight, r.width()));
}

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
    // The logical size, not the pixel size, centres a pixmap drawn for a high-density screen.
    const QSizeF size = m_pixmap.deviceIndependentSize();
    p.drawPixmap(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), m_pixmap);
}

TintedCard::TintedCard(const QColor& color, QWidget* parent) : QFrame(parent), m_color(color) {}

void TintedCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Tinted over white, so the card reads the same on any page colour.
    QColor fill = m_color;
    fill.setAlphaF(0.07);
    QColor edge = m_color;
    edge.setAlphaF(0.28);
    // A half-pixel inset puts the 1-pixel edge on pixel centres, so it is neither blurred nor
    // clipped at the border.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 12, 12);
    p.setPen(QPen(edge, 1));
    p.setBrush(fill);
    p.drawRoundedRect(r, 12, 12);
}

LauncherCard::LauncherCard(QWidget* parent) : QFrame(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
}

void LauncherCard::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        event->accept();
        return;
    }
    QFrame::mousePressEvent(event);
}

void LauncherCard::mouseReleaseEvent(QMouseEvent* event) {
    // A release counts only if the press began on this card and ends inside it; dragging off
    // cancels the click.
    const bool wasPressed = m_pressed;
    m_pressed = false;
    if (event->button() == Qt::LeftButton && wasPressed && rect().contains(event->position().toPoint())) {
        event->accept();
        Q_EMIT clicked();
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

void LauncherCard::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        event->accept();
        Q_EMIT clicked();
        return;
    }
    QFrame::keyPressEvent(event);
}

FlowLayout::FlowLayout(QWidget* parent, int spacing) : QLayout(parent), m_spacing(spacing) {
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout() {
    // The layout owns its items and deletes each one.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item) {
    m_items.append(item);
}

QLayoutItem* FlowLayout::takeAt(int index) {
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index);
}

QSize FlowLayout::minimumSize() const {
    QSize size;
    // Any item may stand alone on a line, so the minimum is the widest and tallest single item.
    for (const QLayoutItem* item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool apply) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        // An item wraps only when the line already holds one, so an item wider than the area still
        // sits alone on its line. For example, with x from 0, right edge 99 and spacing 8, a
        // 60-wide item ends at x = 68, and 68 + 60 > 100 moves the next one down.
        if (x + hint.width() > area.right() + 1 && lineHeight > 0) {
            x = area.x();
            y += lineHeight + m_spacing;
            lineHeight = 0;
        }
        if (apply)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x += hint.width() + m_spacing;
        lineHeight = std::max(lineHeight, hint.height());
    }
    // Gives the height the rows take, with the bottom margin included, measured from the top of
    // rect.
    return y + lineHeight - rect.y() + contentsMargins().bottom();
}

} // namespace dashboard
