// The update pictograms, drawn in the 24-unit square in the update orange.
#include "presentation/update/update_glyphs.h"

#include "presentation/widgets/glyphs.h"
#include "presentation/widgets/theme.h"

#include <QPainterPath>
#include <QtMath>

QPixmap newReleasePixmap(int size) {
    return glyphCanvas(size, [](QPainter& p) {
        // A twelve-pointed seal with an exclamation mark cut out of it.
        QPolygonF seal;
        for (int i = 0; i < 24; ++i) {
            const qreal radius = i % 2 ? 9.0 : 11.0;
            const qreal angle = M_PI * i / 12.0;
            seal << QPointF(12 + radius * qSin(angle), 12 - radius * qCos(angle));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(theme::kAccentOrange);
        p.drawPolygon(seal);
        p.setBrush(theme::kWhite);
        p.drawRoundedRect(QRectF(10.8, 6, 2.4, 8), 1.2, 1.2);
        p.drawEllipse(QRectF(10.8, 15.6, 2.4, 2.4));
    });
}

QPixmap systemUpdatePixmap(int size) {
    return glyphCanvas(size, [](QPainter& p) {
        // A handset outline with an arrow pointing down into it.
        p.setPen(QPen(theme::kAccentOrange, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(6, 2, 12, 20), 2.2, 2.2);
        p.drawLine(QPointF(6, 5.5), QPointF(18, 5.5));
        p.drawLine(QPointF(6, 18.5), QPointF(18, 18.5));
        p.drawLine(QPointF(12, 8), QPointF(12, 15.5));
        p.drawPolyline(QPolygonF({QPointF(9, 12.8), QPointF(12, 15.8), QPointF(15, 12.8)}));
    });
}
