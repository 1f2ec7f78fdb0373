// The voucher pictograms: outlines 2 units wide with round ends.
#include "presentation/widgets/voucher_glyphs.h"

#include "presentation/widgets/glyph_painter.h"
#include "presentation/widgets/glyphs.h"

namespace {

// Every coordinate is on the 24-unit grid. The switch has no default, so a glyph not listed draws
// nothing.
void draw(QPainter& p, const QColor& c, VoucherGlyph glyph) {
    switch (glyph) {
    case VoucherGlyph::Shield: {
        QPainterPath shield({12, 2.5});
        shield.lineTo(20, 5.5);
        // Two mirrored cubics bring the right side down to the point at (12, 21.5) and the left
        // side back up to (4, 5.5). closeSubpath then draws the top edge back to the start.
        shield.cubicTo({20, 13}, {17, 18.5}, {12, 21.5});
        shield.cubicTo({7, 18.5}, {4, 13}, {4, 5.5});
        shield.closeSubpath();
        strokeOutline(p, c, shield);
        QPainterPath tick({8.5, 12});
        tick.lineTo(11, 14.5);
        tick.lineTo(15.5, 9.5);
        strokeOutline(p, c, tick);
        break;
    }
    case VoucherGlyph::Lock: {
        // The lock's body is filled solid; only its shackle is an outline.
        p.fillPath(GlyphPainter::rect(5, 10, 19, 21, 2), c);
        QPainterPath shackle({8, 10});
        shackle.lineTo(8, 7);
        // The rectangle is the circle of radius 4 centred at (12, 7). It starts at its left point
        // (8, 7), and the negative sweep turns clockwise on screen, over the top at y = 3, to (16,
        // 7).
        shackle.arcTo(QRectF(8, 3, 8, 8), 180, -180);
        shackle.lineTo(16, 10);
        strokeOutline(p, c, shackle);
        break;
    }
    case VoucherGlyph::Book:
        strokeOutline(p, c, GlyphPainter::rect(5, 3, 19, 21, 1.5));
        strokeOutline(p, c, linePath({8.5, 3}, {8.5, 21}));
        strokeOutline(p, c, linePath({11.5, 8}, {16, 8}));
        strokeOutline(p, c, linePath({11.5, 11.5}, {16, 11.5}));
        break;
    case VoucherGlyph::Save: {
        QPainterPath disk({4, 4});
        // The cut corner from (16.5, 4) to (20, 7.5) gives the disk its outline. The rectangle and
        // the two lines below mark the label and the slot.
        disk.lineTo(16.5, 4);
        disk.lineTo(20, 7.5);
        disk.lineTo(20, 20);
        disk.lineTo(4, 20);
        disk.closeSubpath();
        strokeOutline(p, c, disk);
        strokeOutline(p, c, GlyphPainter::rect(8, 13, 16, 20, 0.5));
        strokeOutline(p, c, linePath({8, 4}, {8, 8.5}));
        strokeOutline(p, c, linePath({8, 8.5}, {14, 8.5}));
        break;
    }
    case VoucherGlyph::Memo: {
        strokeOutline(p, c, GlyphPainter::rect(4, 3, 16, 21, 1.5));
        strokeOutline(p, c, linePath({7, 8}, {13, 8}));
        strokeOutline(p, c, linePath({7, 12}, {11, 12}));
        // Filled so that it reads solid over the outlined page. It runs past the page's right
        // edge, out to x = 23.
        QPainterPath pencil({20.5, 8.5});
        pencil.lineTo(13.5, 15.5);
        pencil.lineTo(12.5, 19);
        pencil.lineTo(16, 18);
        pencil.lineTo(23, 11);
        pencil.closeSubpath();
        p.fillPath(pencil, c);
        break;
    }
    }
}

} // namespace

QIcon voucherIcon(VoucherGlyph glyph, const QColor& color, int size) {
    return QIcon(glyphCanvas(size, [&](QPainter& p) { draw(p, color, glyph); }));
}
