// The chart's row painter. Each row paints its own slice of its group's card, so the cards are
// drawn by the rows of one list view however long the chart is.
#include "presentation/accounts/account_groups_delegate.h"

#include "presentation/accounts/account_groups_model.h"
#include "presentation/widgets/glyphs.h"
#include "presentation/widgets/page_glyphs.h"
#include "presentation/widgets/theme.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>

namespace {

// Inset of the card from each side of the row.
constexpr int kSideMargin = 16;
// Corner radius, and also how far paintCardSlice stretches a slice past its row so the rounding
// falls outside the clip.
constexpr int kRadius = 12;
// Room under a group's last row: sizeHint adds it and paint takes it off the card, so it stays
// unpainted between cards.
constexpr int kGroupGap = 16;
// Diameter of the icon disc; it also sets the least height of an account row, 40 + 18 = 58.
constexpr int kAvatar = 40;
// Wider cards only spread a name and its balance apart; on a wide window they stay centred.
constexpr int kMaxCardWidth = 1000;

struct GroupColours {
    const char* group;
    QColor badge;
    QColor icon;
};

const GroupColours& coloursOf(const QString& group) {
    static const GroupColours table[] = {
        {"ASSETS", theme::kGroupAssetsBadge, theme::kGroupAssetsIcon},
        {"CUSTOMERS", theme::kGroupCustomersBadge, theme::kGroupCustomersIcon},
        {"LIABILITIES", theme::kGroupLiabilitiesBadge, theme::kGroupLiabilitiesIcon},
        {"SUPPLIERS", theme::kGroupSuppliersBadge, theme::kGroupSuppliersIcon},
        {"EQUITY", theme::kGroupEquityBadge, theme::kGroupEquityIcon},
        {"INCOME", theme::kGroupIncomeBadge, theme::kGroupIncomeIcon},
        {"EXPENSES", theme::kGroupExpensesBadge, theme::kGroupExpensesIcon},
    };
    for (const GroupColours& colours : table)
        if (group == QLatin1String(colours.group))
            return colours;
    // A group not in the table gets the third entry, the liabilities' colours, so reordering the
    // table changes that default.
    return table[2];
}

QFont scaled(const QFont& base, qreal factor, bool bold) {
    QFont f = base;
    f.setPointSizeF(base.pointSizeF() * factor);
    f.setBold(bold);
    return f;
}

// The slice of a card a row covers: rounded at the top for the header, at the bottom for the last
// line, square where the card goes on.
void paintCardSlice(QPainter* p, const QRect& slice, bool top, bool bottom, const QColor& fill) {
    // A slice that does not start the card is stretched kRadius upward, and one that does not end
    // it kRadius downward; clipping to the slice then cuts off the rounded corners and the top and
    // bottom edges, so stacked rows join with only the side lines showing. E.g. a middle row of 58
    // draws a 82-tall shape of which the middle 58 is seen.
    const QRect shape = slice.adjusted(0, top ? 0 : -kRadius, 0, bottom ? 0 : kRadius);
    QPainterPath path;
    // The half-pixel inset puts the 1-pixel pen on pixel centres so the edge is not blurred over
    // two pixels.
    path.addRoundedRect(QRectF(shape).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    p->save();
    p->setClipRect(slice);
    p->setPen(QPen(theme::kSlateEdge, 1));
    p->setBrush(fill);
    p->drawPath(path);
    p->restore();
}

} // namespace

QColor AccountGroupsDelegate::getIconColor(const QString& group) {
    return coloursOf(group).icon;
}

QColor AccountGroupsDelegate::badgeColour(const QString& group) {
    return coloursOf(group).badge;
}

// The badge is drawn at twice its size with a device pixel ratio of 2, so it stays sharp on dense
// screens while laying out at `size`; the text gets 10 pixels on each side and 4 above and below.
QPixmap AccountGroupsDelegate::getGroupHeaderBadge(const QString& group, const QFont& font) {
    QFont f = scaled(font, 0.82, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    const QFontMetrics m(f);
    const QSize size(m.horizontalAdvance(group) + 20, m.height() + 8);
    constexpr qreal kRatio = 2.0;
    QPixmap badge(size * kRatio);
    badge.setDevicePixelRatio(kRatio);
    badge.fill(Qt::transparent);
    QPainter p(&badge);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(badgeColour(group));
    p.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), 6, 6);
    p.setFont(f);
    p.setPen(theme::kWhite);
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, group);
    return badge;
}

QPixmap AccountGroupsDelegate::iconPixmap(accounts::AccountIcon icon, const QColor& colour, int size) {
    using accounts::AccountIcon;
    // Other, and any number from the model outside the enum, leaves the switch and gets the
    // clipboard glyph.
    switch (icon) {
    case AccountIcon::Bank:
        return pageGlyphPixmap(PageGlyph::Bank, colour, size);
    case AccountIcon::Cash:
        return pageGlyphPixmap(PageGlyph::Payments, colour, size);
    case AccountIcon::Equity:
        return pageGlyphPixmap(PageGlyph::Gavel, colour, size);
    case AccountIcon::Revenue:
        return glyphPixmap(Glyph::TrendUp, colour, size);
    case AccountIcon::Customer:
        return pageGlyphPixmap(PageGlyph::Person, colour, size);
    case AccountIcon::Supplier:
        return glyphPixmap(Glyph::Truck, colour, size);
    case AccountIcon::Other:
        break;
    }
    return pageGlyphPixmap(PageGlyph::Clipboard, colour, size);
}

void AccountGroupsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const bool header =
        index.data(AccountGroupsModel::KindRole).toInt() == AccountGroupsModel::GroupHeaderRow;
    const bool last = index.data(AccountGroupsModel::LastInGroupRole).toBool();
    // A card wider than kMaxCardWidth is centred: a 1232-wide row gives a 1200 card after the
    // margins, whose left then moves in by 100 and width becomes 1000.
    QRect card = option.rect.adjusted(kSideMargin, 0, -kSideMargin, 0);
    if (card.width() > kMaxCardWidth) {
        card.setLeft(card.left() + (card.width() - kMaxCardWidth) / 2);
        card.setWidth(kMaxCardWidth);
    }
    // The last row's rect includes the group gap from sizeHint; ending the card above it leaves
    // that strip blank.
    if (last)
        card.setBottom(card.bottom() - kGroupGap);
    if (header)
        paintHeader(painter, card, option, index);
    else
        paintAccount(painter, card, option, index);
    painter->restore();
}

void AccountGroupsDelegate::paintHeader(QPainter* painter, const QRect& card,
                                        const QStyleOptionViewItem& option, const QModelIndex& index) const {
    paintCardSlice(painter, card, true, false, theme::kSlate);
    const QString group = index.data(AccountGroupsModel::GroupRole).toString();
    const QPixmap badge = getGroupHeaderBadge(group, option.font);
    const QSizeF badgeSize = badge.deviceIndependentSize();
    // Both the badge and the pill are centred on the card's middle and nudged one pixel down, 16
    // in from their edges.
    painter->drawPixmap(QPointF(card.left() + 16, card.center().y() - badgeSize.height() / 2 + 1), badge);

    const QString heads = index.data(AccountGroupsModel::HeadsTextRole).toString();
    const QFont pillFont = scaled(option.font, 0.82, true);
    const QFontMetrics m(pillFont);
    const QSize pillSize(m.horizontalAdvance(heads) + 20, m.height() + 8);
    const QRect pill(
        QPoint(card.right() - 16 - pillSize.width(), card.center().y() - pillSize.height() / 2 + 1),
        pillSize);
    painter->setPen(Qt::NoPen);
    painter->setBrush(theme::kSlateHover);
    // A radius of half the height turns the pill's ends into half circles.
    painter->drawRoundedRect(pill, pill.height() / 2.0, pill.height() / 2.0);
    painter->setFont(pillFont);
    painter->setPen(theme::kWhite);
    painter->drawText(pill, Qt::AlignCenter, heads);
}

void AccountGroupsDelegate::paintAccount(QPainter* painter, const QRect& card,
                                         const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const bool last = index.data(AccountGroupsModel::LastInGroupRole).toBool();
    paintCardSlice(painter, card, false, last, theme::kWhite);
    const QColor colour = getIconColor(index.data(AccountGroupsModel::GroupRole).toString());

    const QRect avatar(card.left() + 16, card.center().y() - kAvatar / 2, kAvatar, kAvatar);
    QColor tint = colour;
    // The disc is the icon's colour at 8% opacity.
    tint.setAlphaF(0.08);
    painter->setPen(Qt::NoPen);
    painter->setBrush(tint);
    painter->drawEllipse(avatar);
    const auto icon = accounts::AccountIcon(index.data(AccountGroupsModel::IconRole).toInt());
    // QRect::center of the 40-pixel disc is 19 in, so the 22-pixel icon goes at 19 - 11 + 1 = 9
    // in, leaving 9 on each side.
    painter->drawPixmap(avatar.center() - QPoint(11, 11) + QPoint(1, 1), iconPixmap(icon, colour, 22));

    // A fixed-width font gives every digit the same advance, so right-aligned balances line up
    // down the card.
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(option.font.pointSizeF() * 1.05);
    mono.setBold(true);
    const QString balance = index.data(AccountGroupsModel::BalanceTextRole).toString();
    const QFontMetrics bm(mono);
    const int balanceWidth = bm.horizontalAdvance(balance);
    const QRect balanceRect(card.right() - 18 - balanceWidth, card.top(), balanceWidth, card.height());
    painter->setFont(mono);
    painter->setPen(theme::kSlateText);
    painter->drawText(balanceRect, Qt::AlignRight | Qt::AlignVCenter, balance);

    const QFont nameFont = scaled(option.font, 1.0, true);
    const QFont codeFont = scaled(option.font, 0.85, false);
    const QFontMetrics nm(nameFont), cm(codeFont);
    const int textLeft = avatar.right() + 14;
    // The name column runs from 14 past the disc to 16 short of the balance; a longer name is
    // elided at its end rather than running under the balance.
    const int textWidth = balanceRect.left() - 16 - textLeft;
    // Name and code are stacked with a 2-pixel gap and the pair is centred on the card's middle.
    const int top = card.center().y() - (nm.height() + cm.height() + 2) / 2;
    painter->setFont(nameFont);
    painter->drawText(QRect(textLeft, top, textWidth, nm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      nm.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, textWidth));
    painter->setFont(codeFont);
    painter->setPen(theme::kBlueGrey);
    painter->drawText(QRect(textLeft, top + nm.height() + 2, textWidth, cm.height()),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(AccountGroupsModel::CodeTextRole).toString());
    // Every account line but the group's last gets a divider, starting at the text column so it
    // does not cross the disc; the last one ends in the card's rounded bottom instead.
    if (!last) {
        painter->setPen(QPen(theme::kDivider, 1));
        painter->drawLine(QPoint(textLeft, card.bottom()), QPoint(card.right() - 1, card.bottom()));
    }
}

QSize AccountGroupsDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QFontMetrics m(option.font);
    const bool header =
        index.data(AccountGroupsModel::KindRole).toInt() == AccountGroupsModel::GroupHeaderRow;
    // The width is only nominal; the height is what sets the rows. With a font 17 high, a header
    // is 43 and an account max(58, 58) = 58, and a group's last row adds 16.
    const int height = header ? m.height() + 26 : qMax(kAvatar + 18, m.height() * 2 + 24);
    return {400, height + (index.data(AccountGroupsModel::LastInGroupRole).toBool() ? kGroupGap : 0)};
}
