// The page kit's pictograms: outlines 2 units wide with round ends, solids filled; a gap is cut out
// of what lies behind a shape so the surface shows through.
#include "presentation/widgets/page_glyphs.h"

#include "presentation/widgets/glyph_painter.h"
#include "presentation/widgets/glyphs.h"

namespace {

using G = GlyphPainter;

// The closed shape through the points.
QPainterPath shape(std::initializer_list<QPointF> points) {
    QPainterPath path = G::polyline(points);
    // Closing the path joins the last point back to the first. The pencil's five points become one
    // closed body without repeating (4, 17).
    path.closeSubpath();
    return path;
}

void person(GlyphPainter& pen) {
    // The head is a disc of radius 4. The shoulders rise from (4, 21) to (12, 13.5) and fall to
    // (20, 21), and closeSubpath runs along the bottom edge, so the body is filled, not stroked.
    pen.fill(G::circle(12, 7.5, 4));
    QPainterPath body;
    body.moveTo(4, 21);
    body.cubicTo(4, 15, 8, 13.5, 12, 13.5);
    body.cubicTo(16, 13.5, 20, 15, 20, 21);
    body.closeSubpath();
    pen.fill(body);
}

// A calendar page in one piece, its writing area cut out: with a row of days (a period) or with
// one day marked (a date).
void calendarPage(QPainter& p, bool days) {
    // The body and both rings use the solid brush and no pen that draw() sets before the switch.
    p.drawRoundedRect(QRectF(3, 4, 18, 17), 2, 2);
    p.drawRect(QRectF(7, 2, 2, 4));
    p.drawRect(QRectF(15, 2, 2, 4));
    cutOut(p, [days](QPainter& q) {
        q.drawRect(QRectF(5, 9, 14, 10));
        // SourceOver is the ordinary mode, so the squares that follow paint solid inside the
        // writing area, whatever mode the cut-out began with.
        q.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (days)
            for (int x : {7, 11, 15})
                q.drawRect(QRectF(x, 12, 2.5, 2.5));
        else
            q.drawRect(QRectF(13, 14, 4, 4));
    });
}

void printer(QPainter& p) {
    p.drawRoundedRect(QRectF(2, 8, 20, 10), 2, 2);
    p.drawRect(QRectF(6, 2, 12, 5));
    // The cleared rectangle reaches two units past the sheet on the left, right and top (5 against
    // 7, 19 against 17, 13 against 15). The sheet drawn afterwards is not erased and sits in a
    // visible gap.
    cutOut(p, [](QPainter& q) { q.drawRect(QRectF(5, 13, 14, 9)); });
    p.drawRect(QRectF(7, 15, 10, 7));
}

void draw(QPainter& p, const QColor& color, PageGlyph glyph) {
    // The GlyphPainter is made before the pen and brush change. Raw QPainter calls such as
    // printer() and calendarPage() then draw solids, while strokeOutline and the GlyphPainter take
    // the colour themselves. Every enumerator has a case and there is no default.
    GlyphPainter pen(p, color);
    // The solids drawn straight in the brush.
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    switch (glyph) {
    case PageGlyph::Print:
        printer(p);
        break;
    case PageGlyph::DateRange:
        calendarPage(p, true);
        break;
    case PageGlyph::Event:
        calendarPage(p, false);
        break;
    case PageGlyph::Minus:
        // The same y = 12, span 5 to 19 and 2.6 width as the Add glyph's cross bar, so minus and
        // plus match.
        strokeOutline(p, color, linePath({5, 12}, {19, 12}), 2.6);
        break;
    case PageGlyph::Calendar:
        strokeOutline(p, color, G::rect(4, 5, 20, 20, 2));
        strokeOutline(p, color, linePath({4, 9.5}, {20, 9.5}));
        strokeOutline(p, color, linePath({8, 3}, {8, 6.5}));
        strokeOutline(p, color, linePath({16, 3}, {16, 6.5}));
        break;
    case PageGlyph::Search:
        strokeOutline(p, color, G::circle(10, 10, 6), 2.4);
        strokeOutline(p, color, linePath({14.5, 14.5}, {20.5, 20.5}), 2.8);
        break;
    case PageGlyph::Person:
        person(pen);
        break;
    case PageGlyph::Business:
        // G::rect takes corners, not width and height: (3, 8, 13, 21) is the low block, and (6, y,
        // 10, y + 2) is a 4-by-2 window. The two blocks share the edge x = 13.
        pen.stroke(G::rect(3, 8, 13, 21));
        pen.stroke(G::rect(13, 3, 21, 21));
        for (qreal y : {11.5, 15.0})
            pen.fill(G::rect(6, y, 10, y + 2));
        for (qreal y : {7.0, 11.0, 15.0})
            pen.fill(G::rect(15.5, y, 18.5, y + 2));
        break;
    case PageGlyph::Edit:
        pen.fill(shape({{4, 17}, {15, 6}, {18, 9}, {7, 20}, {4, 20}}));
        pen.fill(shape({{16.5, 4.5}, {18, 3}, {21, 6}, {19.5, 7.5}}));
        break;
    case PageGlyph::SearchOff:
        pen.stroke(G::circle(10, 10, 6));
        pen.stroke(G::polyline({{14.5, 14.5}, {20.5, 20.5}}), 2.6);
        pen.stroke(G::polyline({{7.5, 7.5}, {12.5, 12.5}}), 1.8);
        pen.stroke(G::polyline({{12.5, 7.5}, {7.5, 12.5}}), 1.8);
        break;
    case PageGlyph::CheckCircle:
        pen.fill(G::circle(12, 12, 10));
        // The tick is cleared out of the filled disc, so the surface shows through the check mark.
        pen.clear(shape({{7, 12.5}, {8.4, 11.1}, {10.5, 13.2}, {15.6, 8.1}, {17, 9.5}, {10.5, 16}}));
        break;
    case PageGlyph::Delete:
        pen.fill(G::rect(4, 5, 20, 7));
        pen.fill(G::rect(9, 3, 15, 5, 1));
        pen.fill(shape({{6, 8}, {18, 8}, {17, 21}, {7, 21}}));
        for (qreal x : {10.0, 14.0})
            pen.clearStroke(G::polyline({{x, 11}, {x, 18}}), 1.4);
        break;
    case PageGlyph::Add:
        pen.stroke(G::polyline({{12, 5}, {12, 19}}), 2.6);
        pen.stroke(G::polyline({{5, 12}, {19, 12}}), 2.6);
        break;
    case PageGlyph::Bank:
        pen.fill(shape({{12, 2}, {22, 7}, {22, 9}, {2, 9}, {2, 7}}));
        for (qreal x : {5.0, 10.5, 16.0})
            pen.fill(G::rect(x, 11, x + 3, 18));
        pen.fill(G::rect(2, 19.5, 22, 22));
        break;
    case PageGlyph::Payments:
        pen.stroke(G::rect(6, 5, 22, 15, 1.5));
        pen.fill(G::circle(14, 10, 2.4));
        pen.stroke(G::polyline({{2.5, 9}, {2.5, 19}, {18, 19}}));
        break;
    case PageGlyph::Gavel: {
        // Turns the head and the handle 45 degrees about the grid centre (12, 12), while the base
        // below is mapped without the turn and stays level. The braces are needed for a local
        // variable inside a case.
        QTransform turn;
        turn.translate(12, 12);
        turn.rotate(-45);
        turn.translate(-12, -12);
        pen.fill(turn.map(G::rect(7, 4, 17, 9, 1)));
        pen.fill(turn.map(G::rect(10.5, 9, 13.5, 21, 1)));
        pen.fill(G::rect(3, 19, 15, 21.5, 1));
        break;
    }
    case PageGlyph::Clipboard:
        pen.stroke(G::rect(5, 4, 19, 21, 2));
        pen.fill(G::rect(9, 2, 15, 6, 1));
        for (qreal y : {10.0, 13.5, 17.0})
            pen.stroke(G::polyline({{8.5, y}, {15.5, y}}), 1.6);
        break;
    case PageGlyph::AccountTree:
        pen.fill(G::rect(2, 3, 9, 9, 1));
        pen.fill(G::rect(15, 3, 22, 9, 1));
        pen.fill(G::rect(15, 15, 22, 21, 1));
        pen.stroke(G::polyline({{9, 6}, {15, 6}}), 1.8);
        // The connector leaves the left box at (9, 6) for the upper right box. At x = 12 it drops
        // to y = 18, the middle of the lower box (15 to 21), and meets its left edge at x = 15.
        pen.stroke(G::polyline({{12, 6}, {12, 18}, {15, 18}}), 1.8);
        break;
    }
}

} // namespace

QPixmap pageGlyphPixmap(PageGlyph glyph, const QColor& color, int size) {
    // The colour and glyph are captured by reference and passed on to draw(). The canvas supplies
    // the painter on the 24-unit grid.
    return glyphCanvas(size, [&](QPainter& p) { draw(p, color, glyph); });
}

QIcon pageGlyphIcon(PageGlyph glyph, const QColor& color, int size) {
    // The icon carries the single pixmap at the requested size.
    return QIcon(pageGlyphPixmap(glyph, color, size));
}
