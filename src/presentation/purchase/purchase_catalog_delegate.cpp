// The catalogue row painter.
#include "presentation/purchase/purchase_catalog_delegate.h"

#include "presentation/purchase/purchase_catalog_model.h"
#include "presentation/purchase/purchase_row_painting.h"
#include "presentation/widgets/theme.h"

#include <QPainter>

// Out takes the error colour and Low the warning colour; Healthy breaks out of the switch, and so
// does any number outside the three cases that StatusRole might carry, so both end at the success
// colour.
QColor stockStatusColour(purchase::StockStatus status) {
    switch (status) {
    case purchase::StockStatus::Out:
        return theme::kNoticeError;
    case purchase::StockStatus::Low:
        return theme::kWarning;
    case purchase::StockStatus::Healthy:
        break;
    }
    return theme::kSuccess;
}

// Lays the row out from the right: the badge takes its place at the right edge first, the cost
// column sits just left of it, and the name gets whatever width remains after the dot. save() and
// restore() bracket the whole so the pen, brush and fonts set here do not carry over to the next
// row.
void PurchaseCatalogDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The row the keys stand on reads as plainly as the one under the pointer.
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, theme::kPrimaryContainer);
    else if (option.state & QStyle::State_MouseOver)
        painter->fillRect(option.rect, theme::kRowHover);
    // Everything below is measured from this rect, inset 12 px on the left and 10 px on the right.
    const QRect r = option.rect.adjusted(12, 0, -10, 0);
    const QColor status =
        stockStatusColour(purchase::StockStatus(index.data(PurchaseCatalogModel::StatusRole).toInt()));

    // The badge at the right, centred in the stock column.
    const QRect stockColumn(r.right() - kStockWidth, r.top(), kStockWidth, r.height());
    QFont badgeFont = option.font;
    badgeFont.setPointSizeF(option.font.pointSizeF() * 0.82);
    badgeFont.setBold(true);
    const QFontMetrics badgeMetrics(badgeFont);
    const QString badgeText = index.data(PurchaseCatalogModel::BadgeTextRole).toString();
    // The text's advance plus 14 px of padding, capped at the stock column: a 60 px text gives a
    // 74 px badge, while a 120 px text is held to 104 px and elided below to 100 px.
    const int badgeWidth = qMin(kStockWidth, badgeMetrics.horizontalAdvance(badgeText) + 14);
    const int badgeHeight = badgeMetrics.height() + 6;
    const QRect badge(stockColumn.right() - badgeWidth, r.center().y() - badgeHeight / 2, badgeWidth,
                      badgeHeight);
    QColor tint = status;
    // The same colour at 14% opacity fills the badge, and its text is drawn in the full colour.
    tint.setAlphaF(0.14);
    painter->setPen(Qt::NoPen);
    painter->setBrush(tint);
    painter->drawRoundedRect(badge, 6, 6);
    painter->setFont(badgeFont);
    painter->setPen(status);
    painter->drawText(badge, Qt::AlignCenter,
                      badgeMetrics.elidedText(badgeText, Qt::ElideRight, badge.width() - 4));

    // The cost column ends 8 px short of the stock column, which is what the pane's COST head
    // (kCostWidth - 8, then 8 px of spacing) follows.
    const QRect costColumn(stockColumn.left() - kCostWidth, r.top(), kCostWidth - 8, r.height());
    QFont costFont = option.font;
    costFont.setBold(true);
    painter->setFont(costFont);
    painter->setPen(theme::kNavy);
    painter->drawText(costColumn, Qt::AlignRight | Qt::AlignVCenter,
                      index.data(PurchaseCatalogModel::CostTextRole).toString());

    // The dot, then the name over the barcode in what width is left.
    painter->setPen(Qt::NoPen);
    painter->setBrush(status);
    painter->drawEllipse(QPointF(r.left() + 5, r.center().y()), 5, 5);
    // Starts 20 px in, clear of the dot at left + 5 with radius 5, and stops 8 px before the cost
    // column (20 + 8 = 28), with 7 px of padding above and below.
    const QRect text(r.left() + 20, r.top() + 7, costColumn.left() - r.left() - 28, r.height() - 14);
    paintNameOverDetail(painter, option, text, index.data(Qt::DisplayRole).toString(),
                        index.data(PurchaseCatalogModel::BarcodeRole).toString());
    paintRowDivider(painter, option);
    painter->restore();
}

// The index is ignored, so every row is 320 px wide and as tall as two lines of the view's font
// plus 20 px; this suits the pane's uniform item sizes.
QSize PurchaseCatalogDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    const QFontMetrics m(option.font);
    return {320, m.height() * 2 + 20};
}
