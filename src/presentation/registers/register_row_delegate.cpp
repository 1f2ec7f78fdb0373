// The register row's painting.
#include "presentation/registers/register_row_delegate.h"

#include "presentation/registers/register_glyphs.h"
#include "presentation/registers/register_list_model.h"
#include "presentation/widgets/glyphs.h"
#include "presentation/widgets/monospace_font.h"
#include "presentation/widgets/theme.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Every card is 76 px tall; the list relies on that through its uniform item sizes.
constexpr int kRowHeight = 76;
// A card that still reads: the number, the party and the amount.
constexpr int kLeastRowWidth = 280;
// The receipt circle's diameter. Its 24 px glyph sits 10 px inside it on each side: 44 - 2 × 10 =
// 24.
constexpr int kCircle = 44;

// Copies `base` so the view's font family stays, and changes only the size and the weight.
QFont sized(const QFont& base, double points, bool bold) {
    QFont f = base;
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

} // namespace

QSize RegisterRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    // The list lays each card over its whole width; asking for the width the view had when it was
    // first measured would make it scroll sideways once its scroll bar takes part of that.
    return {kLeastRowWidth, kRowHeight};
}

void RegisterRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Each card is inset 8 px at the sides and 4 px at the top and bottom, which leaves 8 px
    // between neighbouring cards.
    const QRect card = option.rect.adjusted(8, 4, -8, -4);
    // The keyboard's current row reads as the hovered one.
    const bool hovered = option.state & (QStyle::State_MouseOver | QStyle::State_HasFocus);
    QPainterPath path;
    path.addRoundedRect(QRectF(card), 10, 10);
    painter->fillPath(path, hovered ? theme::kHoverFill : theme::kWhite);
    painter->setPen(QPen(hovered ? theme::kHoverEdge : theme::kCardEdge, 1));
    painter->drawPath(path);

    // The receipt in its circle.
    const QRect circle(card.left() + 14, card.center().y() - kCircle / 2, kCircle, kCircle);
    painter->setPen(Qt::NoPen);
    painter->setBrush(theme::kPrimaryContainer);
    painter->drawEllipse(circle);
    painter->drawPixmap(circle.adjusted(10, 10, -10, -10),
                        registerPixmap(RegisterGlyph::Receipt, theme::kAccentBlue, 24));

    // The trailing amount and arrow.
    const QFont base = option.font;
    const QString amount = index.data(RegisterListModel::AmountRole).toString();
    const QFont amountFont = sized(base, 12, true);
    const int arrow = 20;
    // The arrow is a 20 px square, 14 px in from the card's right edge and centred vertically.
    const QRect arrowRect(card.right() - 14 - arrow, card.center().y() - arrow / 2, arrow, arrow);
    painter->drawPixmap(arrowRect, glyphPixmap(Glyph::ChevronRight, theme::kChevron, arrow));
    const int amountWidth = QFontMetrics(amountFont).horizontalAdvance(amount);
    // The amount is laid out leftwards from the arrow, at its full measured width so it is never
    // cut. The title and party lines take whatever is left. Example: card right at 500 gives arrow
    // left 466; an amount 80 px wide then starts at 376, and `textRight` is 360.
    const QRect amountRect(arrowRect.left() - 10 - amountWidth, card.top(), amountWidth, card.height());
    painter->setFont(amountFont);
    painter->setPen(theme::kNavy);
    painter->drawText(amountRect, Qt::AlignVCenter | Qt::AlignRight, amount);

    // Title: number and badge; under it the party and the date.
    const int left = circle.right() + 14;
    const int textRight = amountRect.left() - 16;
    const QFont numberFont = monospaceFont(11, true);
    const QString number = index.data(RegisterListModel::NumberRole).toString();
    const QFontMetrics numberMetrics(numberFont);
    const int titleTop = card.top() + 8;
    const int titleHeight = numberMetrics.height();
    const QString shownNumber =
        numberMetrics.elidedText(number, Qt::ElideRight, qMax(0, textRight - left - 90));
    painter->setFont(numberFont);
    painter->setPen(theme::kOnSurface);
    const int numberWidth = numberMetrics.horizontalAdvance(shownNumber);
    // The number's rect is only as wide as its shown text, so the badge can start 8 px after the
    // number's last glyph.
    painter->drawText(QRect(left, titleTop, numberWidth, titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                      shownNumber);

    const QString mode = index.data(RegisterListModel::ModeRole).toString();
    if (!mode.isEmpty()) {
        const QFont badgeFont = sized(base, 7.5, true);
        const QFontMetrics badgeMetrics(badgeFont);
        // The badge is 12 px wider and 4 px taller than its text and is centred on the title
        // line's height.
        const QRect badge(left + numberWidth + 8, titleTop + (titleHeight - badgeMetrics.height() - 4) / 2,
                          badgeMetrics.horizontalAdvance(mode) + 12, badgeMetrics.height() + 4);
        QPainterPath pill;
        pill.addRoundedRect(QRectF(badge), 4, 4);
        painter->fillPath(pill, theme::kDisabledFill);
        painter->setFont(badgeFont);
        painter->setPen(theme::kOnSurfaceVariant);
        painter->drawText(badge, Qt::AlignCenter, mode);
    }

    const QFont lineFont = sized(base, 9, false);
    const QFont boldLine = sized(base, 9, true);
    const QFontMetrics lineMetrics(lineFont);
    const int partyTop = titleTop + titleHeight + 4;
    // The caption is drawn in the regular face and the party in bold just after it. The party is
    // elided to the width that remains up to `textRight`.
    const QString caption = QStringLiteral("Client Head: ");
    painter->setFont(lineFont);
    painter->setPen(theme::kOnSurfaceVariant);
    const int captionWidth = lineMetrics.horizontalAdvance(caption);
    painter->drawText(QRect(left, partyTop, captionWidth, lineMetrics.height()), Qt::AlignLeft, caption);
    painter->setFont(boldLine);
    painter->setPen(theme::kOnSurface);
    const QRect partyRect(left + captionWidth, partyTop, qMax(0, textRight - left - captionWidth),
                          lineMetrics.height());
    painter->drawText(partyRect, Qt::AlignLeft,
                      QFontMetrics(boldLine).elidedText(index.data(RegisterListModel::PartyRole).toString(),
                                                        Qt::ElideRight, partyRect.width()));
    painter->setFont(lineFont);
    painter->setPen(theme::kMutedText);
    // The date line sits 2 px below the party line and is clipped at `textRight` like the lines
    // above it.
    painter->drawText(
        QRect(left, partyTop + lineMetrics.height() + 2, qMax(0, textRight - left), lineMetrics.height()),
        Qt::AlignLeft,
        QStringLiteral("Timeline Date: ") + index.data(RegisterListModel::DateRole).toString());
    // This undoes the save at the start, so the fonts, pens and render hints set here do not leak
    // into the next row's painting.
    painter->restore();
}
