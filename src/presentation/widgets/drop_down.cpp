// The drop-down's own chevron.
#include "presentation/widgets/drop_down.h"

#include "presentation/widgets/theme.h"

#include <QPainter>

void DropDown::paintEvent(QPaintEvent* event) {
    QComboBox::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(isEnabled() ? theme::kOnSurfaceVariant : theme::kOutline, 1.8, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    const QPointF c(width() - 18, height() / 2.0);
    p.drawPolyline(QPolygonF({c + QPointF(-5, -2.5), c + QPointF(0, 2.5), c + QPointF(5, -2.5)}));
}
