// The voucher pictograms: outlines 2 units wide with round ends.
#include "presentation/journal/voucher_glyphs.h"

#include "presentation/widgets/glyphs.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Strokes the outline with round caps and joins at a default width of 2 grid units. The plus,
// minus and magnifier pass heavier widths so they read at small sizes.
void stroke(QPainter& p, const QColor& color, const QPainterPath& path, qreal width = 2.0) {
    p.strokePath(path, QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// One straight segment as a path, so that single lines go through the same stroke() as the
// outlines.
QPainterPath line(QPointF from, QPointF to) {
    QPainterPath path(from);
    path.lineTo(to);
    return path;
}

// A rounded rectangle given by two opposite corners, with the same radius on both axes.
QPainterPath rounded(qreal x1, qreal y1, qreal x2, qreal y2, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)), radius, radius);
    return path;
}

// Every coordinate here is on the 24 x 24 grid the header names. Most glyphs are stroked outlines;
// the lock body and the pencil are filled instead.
void draw(QPainter& p, const QColor& c, VoucherGlyph glyph) {
    switch (glyph) {
    case VoucherGlyph::Plus:
        stroke(p, c, line({12, 5}, {12, 19}), 2.6);
        stroke(p, c, line({5, 12}, {19, 12}), 2.6);
        break;
    case VoucherGlyph::Minus:
        stroke(p, c, line({5, 12}, {19, 12}), 2.6);
        break;
    case VoucherGlyph::Shield: {
        QPainterPath shield({12, 2.5});
        shield.lineTo(20, 5.5);
        shield.cubicTo({20, 13}, {17, 18.5}, {12, 21.5});
        shield.cubicTo({7, 18.5}, {4, 13}, {4, 5.5});
        shield.closeSubpath();
        stroke(p, c, shield);
        QPainterPath tick({8.5, 12});
        tick.lineTo(11, 14.5);
        tick.lineTo(15.5, 9.5);
        stroke(p, c, tick);
        break;
    }
    // The lock's body is filled, not outlined. Its shackle runs from the body's top at x = 8 up to
    // y = 7, over the arc and down to x = 16.
    case VoucherGlyph::Lock: {
        p.fillPath(rounded(5, 10, 19, 21, 2), c);
        QPainterPath shackle({8, 10});
        shackle.lineTo(8, 7);
        // The arc's box is 8 x 8 at (8, 3), so it is centred on (12, 7). Starting at 180 degrees,
        // its left point (8, 7), the -180 sweep runs clockwise over the top at y = 3 to (16, 7).
        shackle.arcTo(QRectF(8, 3, 8, 8), 180, -180);
        shackle.lineTo(16, 10);
        stroke(p, c, shackle);
        break;
    }
    case VoucherGlyph::Calendar:
        stroke(p, c, rounded(4, 5, 20, 20, 2));
        stroke(p, c, line({4, 9.5}, {20, 9.5}));
        stroke(p, c, line({8, 3}, {8, 6.5}));
        stroke(p, c, line({16, 3}, {16, 6.5}));
        break;
    case VoucherGlyph::Book:
        stroke(p, c, rounded(5, 3, 19, 21, 1.5));
        stroke(p, c, line({8.5, 3}, {8.5, 21}));
        stroke(p, c, line({11.5, 8}, {16, 8}));
        stroke(p, c, line({11.5, 11.5}, {16, 11.5}));
        break;
    case VoucherGlyph::Save: {
        QPainterPath disk({4, 4});
        disk.lineTo(16.5, 4);
        disk.lineTo(20, 7.5);
        disk.lineTo(20, 20);
        disk.lineTo(4, 20);
        disk.closeSubpath();
        stroke(p, c, disk);
        stroke(p, c, rounded(8, 13, 16, 20, 0.5));
        stroke(p, c, line({8, 4}, {8, 8.5}));
        stroke(p, c, line({8, 8.5}, {14, 8.5}));
        break;
    }
    // The pencil is a filled quadrilateral lying over the sheet's right edge. It reaches x = 23,
    // beyond the sheet's x = 16.
    case VoucherGlyph::Memo: {
        stroke(p, c, rounded(4, 3, 16, 21, 1.5));
        stroke(p, c, line({7, 8}, {13, 8}));
        stroke(p, c, line({7, 12}, {11, 12}));
        QPainterPath pencil({20.5, 8.5});
        pencil.lineTo(13.5, 15.5);
        pencil.lineTo(12.5, 19);
        pencil.lineTo(16, 18);
        pencil.lineTo(23, 11);
        pencil.closeSubpath();
        p.fillPath(pencil, c);
        break;
    }
    case VoucherGlyph::Search: {
        QPainterPath lens;
        // The lens has radius 6 about (10, 10), so its rim at 45 degrees sits near (14.2, 14.2).
        // The handle starts just past it at (14.5, 14.5).
        lens.addEllipse(QPointF(10, 10), 6, 6);
        stroke(p, c, lens, 2.4);
        stroke(p, c, line({14.5, 14.5}, {20.5, 20.5}), 2.8);
        break;
    }
    }
}

} // namespace

// The glyph is drawn in the given colour on a canvas of the given size, 24 by default, and that
// image becomes the icon.
QIcon voucherIcon(VoucherGlyph glyph, const QColor& color, int size) {
    return QIcon(glyphCanvas(size, [&](QPainter& p) { draw(p, color, glyph); }));
}
