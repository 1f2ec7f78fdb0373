// The lookup entry painter. Names and codes are painted as text, never read as markup.
#include "presentation/products/alternate_item_delegate.h"

#include "presentation/products/alternate_item_model.h"
#include "presentation/widgets/theme.h"

#include <QPainter>

void AlternateItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    painter->save();
    // An entry with keyboard focus gets the container colour. One that is only hovered or selected
    // gets the hover colour.
    if (option.state & (QStyle::State_MouseOver | QStyle::State_HasFocus | QStyle::State_Selected))
        painter->fillRect(option.rect, (option.state & QStyle::State_HasFocus) ? theme::kPrimaryContainer
                                                                               : theme::kRowHover);
    // The texts sit 14 pixels in from the sides and 7 from the top and bottom.
    const QRect r = option.rect.adjusted(14, 7, -14, -7);
    QFont nameFont = option.font;
    nameFont.setBold(true);
    const QFontMetrics nameMetrics(nameFont);
    // The name takes one bold line at the top. It is elided at the right to fit the width, so a
    // long name never runs into the edge.
    const QRect nameRect(r.left(), r.top(), r.width(), nameMetrics.height());
    painter->setFont(nameFont);
    painter->setPen(theme::kNavy);
    painter->drawText(
        nameRect, Qt::AlignLeft | Qt::AlignVCenter,
        nameMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, r.width()));

    QFont detailFont = option.font;
    // The codes are drawn at 85% of the item's point size, 3 pixels under the name.
    detailFont.setPointSizeF(option.font.pointSizeF() * 0.85);
    const QFontMetrics detailMetrics(detailFont);
    const QRect detailRect(r.left(), nameRect.bottom() + 3, r.width(), detailMetrics.height());
    painter->setFont(detailFont);
    painter->setPen(theme::kMutedText);
    painter->drawText(detailRect, Qt::AlignLeft | Qt::AlignVCenter,
                      detailMetrics.elidedText(index.data(AlternateItemModel::DetailRole).toString(),
                                               Qt::ElideRight, r.width()));

    // A one-pixel divider is drawn along the bottom edge of each entry.
    painter->setPen(QPen(theme::kDivider, 1));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
}

// The height is two lines of the base font plus 18 pixels, which covers the 7-pixel insets above
// and below and the 3-pixel gap. For example, a 16-pixel font gives 50. The width is fixed at 320.
QSize AlternateItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    const QFontMetrics m(option.font);
    return {320, m.height() * 2 + 18};
}
