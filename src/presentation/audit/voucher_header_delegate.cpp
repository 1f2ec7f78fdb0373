// Painting of the header cards.
#include "presentation/audit/voucher_header_delegate.h"

#include "presentation/audit/voucher_header_model.h"
#include "presentation/widgets/monospace_font.h"
#include "presentation/widgets/theme.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {

// A 62px row less 3px above and below gives a 56px card, set 6px in from each side.
constexpr int kCardHeight = 62;
constexpr int kCardLeastWidth = 160;
constexpr int kMargin = 6;

} // namespace

VoucherHeaderDelegate::VoucherHeaderDelegate(QObject* parent)
    : QStyledItemDelegate(parent), m_number(monospaceFont(10.0, true)) {
    m_badge.setPointSizeF(7.5);
    m_badge.setBold(true);
    m_date.setPointSizeF(8.5);
}

QSize VoucherHeaderDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    // The card fills the list's width, whatever it is when the list lays out; asking for the
    // width of the moment would keep a card as wide as the list was before it settled.
    return {kCardLeastWidth, kCardHeight};
}

void VoucherHeaderDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    const bool selected = index.data(VoucherHeaderModel::SelectedRole).toBool();
    const bool hovered = option.state & QStyle::State_MouseOver;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(option.rect).adjusted(kMargin, 3, -kMargin, -3);
    QPainterPath path;
    // Insetting by half a pixel centres the 1px stroke on pixel rows, so the edge stays sharp.
    path.addRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    // The hover fill is shown only on cards that are not selected; a selected card stays white
    // with an orange border.
    painter->fillPath(path, hovered && !selected ? theme::kSlateFill : theme::kWhite);
    painter->setPen(QPen(selected ? theme::kSupplierOrange : theme::kSlateEdge, selected ? 2.0 : 1.0));
    painter->drawPath(path);

    const QRectF inner = card.adjusted(12, 8, -12, -8);
    // A selected card keeps 18px on the right for its chevron, and the number, badge and date all
    // stop short of it.
    const double arrowRoom = selected ? 18.0 : 0.0;
    painter->setFont(m_number);
    painter->setPen(theme::kSlateText);
    const QFontMetrics numberMetrics(m_number);
    const QString number = numberMetrics.elidedText(index.data(VoucherHeaderModel::NumberRole).toString(),
                                                    Qt::ElideRight, int(inner.width() - arrowRoom));
    painter->drawText(QRectF(inner.left(), inner.top(), inner.width() - arrowRoom, numberMetrics.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, number);

    // The type badge and the date share the second line.
    const QFontMetrics badgeMetrics(m_badge);
    const QString type = index.data(VoucherHeaderModel::TypeRole).toString();
    const QString day = index.data(VoucherHeaderModel::DayRole).toString();
    const QFontMetrics dateMetrics(m_date);
    const double dateWidth = dateMetrics.horizontalAdvance(day);
    // For a 200px inner width, a 60px date and no selection, the badge gets 200 − 60 − 10 = 130px
    // and its text is cut to 118px, leaving 6px of padding each side. On narrow cards both values
    // clamp at 0.
    const double badgeRoom = std::max(0.0, inner.width() - arrowRoom - dateWidth - 10);
    const QString badgeText =
        badgeMetrics.elidedText(type, Qt::ElideRight, int(std::max(0.0, badgeRoom - 12)));
    // The badge sits on the inner area's bottom edge, 4px taller than its text, and is no wider
    // than its text plus padding.
    const QRectF badge(inner.left(), inner.bottom() - badgeMetrics.height() - 4,
                       std::min(badgeRoom, badgeMetrics.horizontalAdvance(badgeText) + 12.0),
                       badgeMetrics.height() + 4);
    QPainterPath badgePath;
    badgePath.addRoundedRect(badge, 4, 4);
    painter->fillPath(badgePath, theme::kSlateFill);
    painter->setFont(m_badge);
    painter->setPen(theme::kBlueGrey);
    painter->drawText(badge, Qt::AlignCenter, badgeText);
    painter->setFont(m_date);
    painter->setPen(theme::kMutedText);
    // The date is right-aligned just left of the arrow room, in the same vertical band as the
    // badge.
    painter->drawText(QRectF(inner.right() - arrowRoom - dateWidth, badge.top(), dateWidth, badge.height()),
                      Qt::AlignRight | Qt::AlignVCenter, day);

    if (selected) {
        // The chevron's tip is on the inner right edge at the card's mid-height; its arms reach
        // 8px back and 6px up and down.
        const QPointF tip(inner.right(), card.center().y());
        QPainterPath arrow;
        arrow.moveTo(tip + QPointF(-8, -6));
        arrow.lineTo(tip);
        arrow.lineTo(tip + QPointF(-8, 6));
        painter->setPen(QPen(theme::kSupplierOrange, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(arrow);
    }
    // Restoring the painter keeps this card's fonts, pens and render hint from reaching the next
    // item painted.
    painter->restore();
}
