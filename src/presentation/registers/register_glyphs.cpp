// The registers' pictograms.
#include "presentation/registers/register_glyphs.h"

#include "presentation/widgets/glyph_painter.h"
#include "presentation/widgets/glyphs.h"

namespace {

// The receipt is a 14-unit-wide sheet from x 5 to 19 whose bottom edge zigzags back from x 19. It
// has four teeth, each 3.5 units wide, with their tips up at y 20, so the last one ends at 19 - 4
// × 3.5 = 5. Three bars 8 units wide and 1.6 tall, at y 6, 10 and 14, are cut out of it as text
// lines.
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

// The funnel's mouth spans x 3 to 21 at y 4 and narrows to a stem from x 10 to 14. The stem's foot
// slopes from y 20 on the right to 18 on the left.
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

} // namespace

// The pen is off and only the brush is set, so both shapes are filled in `color` with no outline.
QPixmap registerPixmap(RegisterGlyph glyph, const QColor& color, int size) {
    return glyphCanvas(size, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        switch (glyph) {
        case RegisterGlyph::Receipt:
            drawReceipt(p);
            break;
        case RegisterGlyph::Filter:
            drawFilter(p);
            break;
        }
    });
}

QIcon registerIcon(RegisterGlyph glyph, const QColor& color, int size) {
    return QIcon(registerPixmap(glyph, color, size));
}
