// The registers' pictograms.
#include "presentation/registers/register_glyphs.h"

#include "presentation/widgets/glyphs.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace {

// Clears what `draw` paints from what is drawn so far (the painter's brush shape), so that the
// details show the background whatever it is.
void cutOut(QPainter& p, const std::function<void(QPainter&)>& draw) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    draw(p);
    p.restore();
}

void drawReceipt(QPainter& p) {
    QPainterPath path;
    path.moveTo(5, 2);
    path.lineTo(19, 2);
    path.lineTo(19, 22);
    for (int i = 0; i < 4; ++i) {
        path.lineTo(19 - 1.75 - i * 3.5, 20);
        path.lineTo(19 - 3.5 - i * 3.5, 22);
    }
    path.closeSubpath();
    p.drawPath(path);
    cutOut(p, [](QPainter& q) {
        for (int y : {6, 10, 14})
            q.drawRect(QRectF(8, y, 8, 1.6));
    });
}

void drawCalendar(QPainter& p, bool days) {
    p.drawRoundedRect(QRectF(3, 4, 18, 17), 2, 2);
    p.drawRect(QRectF(7, 2, 2, 4));
    p.drawRect(QRectF(15, 2, 2, 4));
    cutOut(p, [days](QPainter& q) {
        q.drawRect(QRectF(5, 9, 14, 10));
        q.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (days)
            for (int x : {7, 11, 15})
                q.drawRect(QRectF(x, 12, 2.5, 2.5));
        else
            q.drawRect(QRectF(13, 14, 4, 4));
    });
}

void drawFilter(QPainter& p) {
    QPainterPath path;
    path.moveTo(3, 4);
    path.lineTo(21, 4);
    path.lineTo(14, 12);
    path.lineTo(14, 20);
    path.lineTo(10, 18);
    path.lineTo(10, 12);
    path.closeSubpath();
    p.drawPath(path);
}

void drawPrinter(QPainter& p) {
    p.drawRoundedRect(QRectF(2, 8, 20, 10), 2, 2);
    p.drawRect(QRectF(6, 2, 12, 5));
    cutOut(p, [](QPainter& q) { q.drawRect(QRectF(5, 13, 14, 9)); });
    p.drawRect(QRectF(7, 15, 10, 7));
}

void drawPerson(QPainter& p) {
    p.drawEllipse(QPointF(12, 8), 4.5, 4.5);
    QPainterPath body;
    body.moveTo(3, 21);
    body.cubicTo(3, 14, 21, 14, 21, 21);
    body.closeSubpath();
    p.drawPath(body);
}

} // namespace

QPixmap registerPixmap(RegisterGlyph glyph, const QColor& color, int size) {
    return glyphCanvas(size, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        switch (glyph) {
        case RegisterGlyph::Receipt:
            drawReceipt(p);
            break;
        case RegisterGlyph::DateRange:
            drawCalendar(p, true);
            break;
        case RegisterGlyph::Calendar:
            drawCalendar(p, false);
            break;
        case RegisterGlyph::Filter:
            drawFilter(p);
            break;
        case RegisterGlyph::Print:
            drawPrinter(p);
            break;
        case RegisterGlyph::Person:
            drawPerson(p);
            break;
        }
    });
}

QIcon registerIcon(RegisterGlyph glyph, const QColor& color, int size) {
    return QIcon(registerPixmap(glyph, color, size));
}
