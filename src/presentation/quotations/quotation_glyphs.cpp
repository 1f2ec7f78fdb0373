// The desk's pictograms, drawn in the 24-unit square.
#include "presentation/quotations/quotation_glyphs.h"

#include "presentation/widgets/glyphs.h"
#include "presentation/widgets/theme.h"

#include <QPainterPath>

namespace {

// The pen both pictograms draw their lines with: 2.4 units wide, with round caps and joins, so the
// ends and corners stay soft at small sizes.
QPen strokePen(const QColor& colour) {
    return QPen(colour, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

QIcon saveIcon(bool editing) {
    return QIcon(glyphCanvas(20, [editing](QPainter& p) {
        p.setPen(strokePen(theme::kWhite));
        if (!editing) {
            // For a new quotation, a single three-point check mark, from (5,12.5) down to
            // (10,17.5) and up to (19,7), and nothing else.
            p.drawPolyline(QPolygonF({QPointF(5, 12.5), QPointF(10, 17.5), QPointF(19, 7)}));
            return;
        }
        // A disk with its label, and a pen over its corner.
        p.drawRoundedRect(QRectF(3, 3, 15, 15), 2, 2);
        // These three lines draw the label's open box, hanging from the disk's top edge between x
        // 7 and x 13 and down to y 8.
        p.drawLine(QPointF(7, 3.5), QPointF(7, 8));
        p.drawLine(QPointF(7, 8), QPointF(13, 8));
        p.drawLine(QPointF(13, 8), QPointF(13, 3.5));
        // The pen is one diagonal stroke across the lower-right corner, reaching past the disk's 3
        // to 18 square.
        p.drawLine(QPointF(14, 21), QPointF(21, 14));
    }));
}

QIcon removeIcon() {
    return QIcon(glyphCanvas(18, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(theme::kAccentRed);
        // A filled red disk with no outline; the pen is set again afterwards so the white bar on
        // top reads as a minus sign.
        p.drawEllipse(QRectF(2, 2, 20, 20));
        p.setPen(strokePen(theme::kWhite));
        p.drawLine(QPointF(7, 12), QPointF(17, 12));
    }));
}
