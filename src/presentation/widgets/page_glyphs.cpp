// The page kit's pictograms: outlines 2 units wide with round ends, solids filled; a gap is cut out
// of what lies behind a shape so the surface shows through.
#include "presentation/widgets/page_glyphs.h"

#include "presentation/widgets/glyphs.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QPainterPath box(qreal x1, qreal y1, qreal x2, qreal y2, qreal radius = 0) {
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)), radius, radius);
    return path;
}

QPainterPath disc(qreal cx, qreal cy, qreal r) {
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), r, r);
    return path;
}

// An open run of strokes through the points.
QPainterPath polyline(std::initializer_list<QPointF> points) {
    QPainterPath path;
    for (const QPointF& p : points) {
        if (path.elementCount() == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    return path;
}

// The closed shape through the points.
QPainterPath shape(std::initializer_list<QPointF> points) {
    QPainterPath path = polyline(points);
    path.closeSubpath();
    return path;
}

class Pen {
public:
    Pen(QPainter& p, const QColor& color) : m_p(p), m_color(color) {}

    void outline(const QPainterPath& path, qreal width = 2.0) {
        m_p.setPen(QPen(m_color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        m_p.setBrush(Qt::NoBrush);
        m_p.drawPath(path);
    }
    void solid(const QPainterPath& path) {
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(m_color);
        m_p.drawPath(path);
    }
    void cut(const QPainterPath& path, qreal width = 0) {
        m_p.save();
        m_p.setCompositionMode(QPainter::CompositionMode_Clear);
        m_p.setPen(width > 0 ? QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap) : QPen(Qt::NoPen));
        m_p.setBrush(width > 0 ? QBrush(Qt::NoBrush) : QBrush(Qt::black));
        m_p.drawPath(path);
        m_p.restore();
    }

private:
    QPainter& m_p;
    QColor m_color;
};

void person(Pen& pen) {
    pen.solid(disc(12, 7.5, 4));
    QPainterPath body;
    body.moveTo(4, 21);
    body.cubicTo(4, 15, 8, 13.5, 12, 13.5);
    body.cubicTo(16, 13.5, 20, 15, 20, 21);
    body.closeSubpath();
    pen.solid(body);
}

void draw(Pen& pen, LedgerGlyph glyph) {
    switch (glyph) {
    case LedgerGlyph::Person:
        person(pen);
        break;
    case LedgerGlyph::Business:
        pen.outline(box(3, 8, 13, 21));
        pen.outline(box(13, 3, 21, 21));
        for (qreal y : {11.5, 15.0})
            pen.solid(box(6, y, 10, y + 2));
        for (qreal y : {7.0, 11.0, 15.0})
            pen.solid(box(15.5, y, 18.5, y + 2));
        break;
    case LedgerGlyph::Edit:
        pen.solid(shape({{4, 17}, {15, 6}, {18, 9}, {7, 20}, {4, 20}}));
        pen.solid(shape({{16.5, 4.5}, {18, 3}, {21, 6}, {19.5, 7.5}}));
        break;
    case LedgerGlyph::SearchOff:
        pen.outline(disc(10, 10, 6));
        pen.outline(polyline({{14.5, 14.5}, {20.5, 20.5}}), 2.6);
        pen.outline(polyline({{7.5, 7.5}, {12.5, 12.5}}), 1.8);
        pen.outline(polyline({{12.5, 7.5}, {7.5, 12.5}}), 1.8);
        break;
    case LedgerGlyph::CheckCircle:
        pen.solid(disc(12, 12, 10));
        pen.cut(shape({{7, 12.5}, {8.4, 11.1}, {10.5, 13.2}, {15.6, 8.1}, {17, 9.5}, {10.5, 16}}));
        break;
    case LedgerGlyph::Delete:
        pen.solid(box(4, 5, 20, 7));
        pen.solid(box(9, 3, 15, 5, 1));
        pen.solid(shape({{6, 8}, {18, 8}, {17, 21}, {7, 21}}));
        for (qreal x : {10.0, 14.0})
            pen.cut(polyline({{x, 11}, {x, 18}}), 1.4);
        break;
    case LedgerGlyph::Add:
        pen.outline(polyline({{12, 5}, {12, 19}}), 2.6);
        pen.outline(polyline({{5, 12}, {19, 12}}), 2.6);
        break;
    case LedgerGlyph::Bank:
        pen.solid(shape({{12, 2}, {22, 7}, {22, 9}, {2, 9}, {2, 7}}));
        for (qreal x : {5.0, 10.5, 16.0})
            pen.solid(box(x, 11, x + 3, 18));
        pen.solid(box(2, 19.5, 22, 22));
        break;
    case LedgerGlyph::Payments:
        pen.outline(box(6, 5, 22, 15, 1.5));
        pen.solid(disc(14, 10, 2.4));
        pen.outline(polyline({{2.5, 9}, {2.5, 19}, {18, 19}}));
        break;
    case LedgerGlyph::Gavel: {
        QTransform turn;
        turn.translate(12, 12);
        turn.rotate(-45);
        turn.translate(-12, -12);
        pen.solid(turn.map(box(7, 4, 17, 9, 1)));
        pen.solid(turn.map(box(10.5, 9, 13.5, 21, 1)));
        pen.solid(box(3, 19, 15, 21.5, 1));
        break;
    }
    case LedgerGlyph::Clipboard:
        pen.outline(box(5, 4, 19, 21, 2));
        pen.solid(box(9, 2, 15, 6, 1));
        for (qreal y : {10.0, 13.5, 17.0})
            pen.outline(polyline({{8.5, y}, {15.5, y}}), 1.6);
        break;
    case LedgerGlyph::AccountTree:
        pen.solid(box(2, 3, 9, 9, 1));
        pen.solid(box(15, 3, 22, 9, 1));
        pen.solid(box(15, 15, 22, 21, 1));
        pen.outline(polyline({{9, 6}, {15, 6}}), 1.8);
        pen.outline(polyline({{12, 6}, {12, 18}, {15, 18}}), 1.8);
        break;
    }
}

} // namespace

QPixmap ledgerPixmap(LedgerGlyph glyph, const QColor& color, int size) {
    return glyphCanvas(size, [&](QPainter& p) {
        Pen pen(p, color);
        draw(pen, glyph);
    });
}

QIcon ledgerIcon(LedgerGlyph glyph, const QColor& color, int size) {
    return QIcon(ledgerPixmap(glyph, color, size));
}
