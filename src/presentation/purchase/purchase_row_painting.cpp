// The shared row painting of the catalogue and the supplier picker.
#include "presentation/purchase/purchase_row_painting.h"

#include "presentation/widgets/theme.h"

#include <QPainter>
#include <QStyleOptionViewItem>

// The name goes on the first line in bold and the detail goes under it in a muted font at 84% of
// the size; each is elided to the area's width.
void paintNameOverDetail(QPainter* painter, const QStyleOptionViewItem& option, const QRect& area,
                         const QString& name, const QString& detail) {
    QFont bold = option.font;
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    painter->setFont(bold);
    painter->setPen(theme::kOnSurface);
    const QRect nameRect(area.left(), area.top(), area.width(), boldMetrics.height());
    painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                      boldMetrics.elidedText(name, Qt::ElideRight, nameRect.width()));
    QFont small = option.font;
    small.setPointSizeF(option.font.pointSizeF() * 0.84);
    const QFontMetrics smallMetrics(small);
    painter->setFont(small);
    painter->setPen(theme::kMutedText);
    // The detail line starts 3 px below the name line.
    const QRect detailRect(area.left(), nameRect.bottom() + 3, area.width(), smallMetrics.height());
    painter->drawText(detailRect, Qt::AlignLeft | Qt::AlignVCenter,
                      smallMetrics.elidedText(detail, Qt::ElideRight, detailRect.width()));
}

// A 1 px line along the bottom edge of the full row rect, not the inset one.
void paintRowDivider(QPainter* painter, const QStyleOptionViewItem& option) {
    painter->setPen(QPen(theme::kDivider, 1));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
}
