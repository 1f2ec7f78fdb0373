// The pick columns' painters.
#include "presentation/returns/pick_delegates.h"

#include "presentation/returns/pick_list_model.h"
#include "presentation/returns/return_note_look.h"
#include "presentation/widgets/theme.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// The inset, on the left and on the right, of a row's icon and texts or of a card's texts from its
// edges.
constexpr int kMargin = 10;
// What a card asks of the list's width: the list gives it all it has, and a narrow column cuts
// the texts on the card short rather than scroll sideways.
constexpr int kLeastWidth = 120;

// An invalid or out-of-range index gives an invalid QVariant from PickListModel::data, so the map
// comes back empty and every text falls back.
QVariantMap rowOf(const QModelIndex& index) {
    return index.data(PickListModel::RowRole).toMap();
}

// The text is cut with an ellipsis using the painter's current font, so callers set the font
// before drawing; it is always centred vertically in `r`.
void drawElided(QPainter* p, const QRect& r, Qt::Alignment align, const QString& text) {
    p->drawText(r, align | Qt::AlignVCenter, p->fontMetrics().elidedText(text, Qt::ElideRight, r.width()));
}

// The row Enter would take, while the list has the keys: an outline in the note's accent.
void markCurrent(QPainter* p, const QStyleOptionViewItem& option, const QRectF& shape, const QColor& accent) {
    // Only the focused item is outlined; the 1px inset keeps the 2px pen inside the shape drawn
    // beneath it.
    if (!(option.state & QStyle::State_HasFocus))
        return;
    p->setPen(QPen(accent, 2));
    p->setBrush(Qt::NoBrush);
    p->drawRoundedRect(shape.adjusted(1, 1, -1, -1), 8, 8);
}

} // namespace

// A missing name gives an empty string, so the row shows no name rather than a placeholder.
QString AccountEntryDelegate::nameText(const QVariantMap& account) {
    return returns::textOr(account, QStringLiteral("name"), QString());
}

// The "Code: " prefix is kept even when the code is missing.
QString AccountEntryDelegate::codeText(const QVariantMap& account) {
    return QStringLiteral("Code: ") + returns::textOr(account, QStringLiteral("code"), QString());
}

// Underscores become spaces, e.g. "BANK_ACCOUNT" shows as "BANK ACCOUNT"; a missing type gives an
// empty badge.
QString AccountEntryDelegate::badgeText(const QVariantMap& account) {
    return returns::textOr(account, QStringLiteral("account_type"), QString())
        .replace(QLatin1Char('_'), QLatin1Char(' '));
}

void AccountEntryDelegate::paint(QPainter* p, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QVariantMap account = rowOf(index);
    // The picked state comes from the model's key comparison, not from the view's selection.
    const bool picked = index.data(PickListModel::SelectedRole).toBool();
    const bool enabled = option.state & QStyle::State_Enabled;
    // The 2px inset on every side leaves a gap between neighbouring rows.
    const QRect row = option.rect.adjusted(2, 2, -2, -2);
    const ReturnNoteLook& look = lookOf(m_kind);
    // Picked wins over hover: a picked row gets an accent outline over a 10% accent fill; hover
    // tints only unpicked, enabled rows.
    if (picked) {
        QColor fill = look.accent;
        fill.setAlphaF(0.10);
        p->setPen(QPen(look.accent, 1));
        p->setBrush(fill);
        // The half-pixel shrink puts the 1px outline on whole pixels so it is not blurred across
        // two.
        p->drawRoundedRect(QRectF(row).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    } else if (option.state & QStyle::State_MouseOver && enabled) {
        p->fillRect(row, theme::kRowHover);
    }
    markCurrent(p, option, row, look.accent);

    const QString type = returns::textOr(account, QStringLiteral("account_type"), QString());
    const QColor badge = accountBadgeColour(m_kind, type);
    const QRect iconRect(row.left() + kMargin, row.center().y() - 11, 22, 22);
    // The 22px icon is vertically centred, kMargin in from the left; a disabled row draws it in
    // the disabled grey instead of the badge colour.
    p->drawPixmap(iconRect, accountPixmap(m_kind, type, enabled ? badge : theme::kDisabledText, 22));

    // The name takes the row's whole width; the badge stands at the end of the code's line under it,
    // so that a narrow list still reads most of a party's name.
    const QRect name = nameRect(option, picked);
    // QRect::right() is left + width - 1, so the +1 gives the true right edge the badge is aligned
    // to.
    const int textLeft = name.left();
    const int textRight = name.right() + 1;
    const QFont codeFont = scaledFont(option.font, 0.82, false);
    const int codeHeight = QFontMetrics(codeFont).height();
    // The code line starts 2px under the name's rectangle.
    const int codeTop = name.bottom() + 1 + 2;

    const QFont badgeFont = scaledFont(option.font, 0.72, true);
    const QString badgeLabel = badgeText(account);
    // The badge is padded 6px on each side of its text and 2px above and below.
    const int badgeWidth = QFontMetrics(badgeFont).horizontalAdvance(badgeLabel) + 12;
    const int badgeHeight = QFontMetrics(badgeFont).height() + 4;
    const QRect badgeRect(textRight - badgeWidth, codeTop + codeHeight / 2 - badgeHeight / 2, badgeWidth,
                          badgeHeight);
    // With no type text no badge is painted, yet badgeRect is still 12px wide, so the code line
    // still stops 20px short of the right edge.
    if (!badgeLabel.isEmpty()) {
        QColor tint = badge;
        tint.setAlphaF(0.14);
        p->setPen(Qt::NoPen);
        p->setBrush(tint);
        p->drawRoundedRect(badgeRect, 4, 4);
        p->setFont(badgeFont);
        p->setPen(badge.darker(115));
        p->drawText(badgeRect, Qt::AlignCenter, badgeLabel);
    }

    p->setFont(nameFont(option, picked));
    // Disabled grey takes precedence, then the picked accent, then the normal slate.
    p->setPen(!enabled ? theme::kDisabledText : picked ? look.accent : theme::kSlateText);
    drawElided(p, name, Qt::AlignLeft, nameText(account));
    p->setFont(codeFont);
    p->setPen(theme::kBlueGrey);
    // The code line ends 8px before the badge and is cut short rather than run under it.
    drawElided(p, QRect(textLeft, codeTop, badgeRect.left() - 8 - textLeft, codeHeight), Qt::AlignLeft,
               codeText(account));
    p->restore();
}

// Bold when picked; nameRect measures with this same font, so the rectangle's height matches the
// text paint draws.
QFont AccountEntryDelegate::nameFont(const QStyleOptionViewItem& option, bool picked) {
    return scaledFont(option.font, 1.0, picked);
}

// With option.rect at x 0 and width 300, the row spans 2 to 297, so the name starts at 2 + 10 + 22
// + 10 = 44 and is 297 - 10 - 44 = 243 wide, 6px below the row's top.
QRect AccountEntryDelegate::nameRect(const QStyleOptionViewItem& option, bool picked) {
    const QRect row = option.rect.adjusted(2, 2, -2, -2);
    const int left = row.left() + kMargin + 22 + 10; // after the icon
    return QRect(left, row.top() + 6, row.right() - kMargin - left,
                 QFontMetrics(nameFont(option, picked)).height());
}

QSize AccountEntryDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    const int h =
        QFontMetrics(option.font).height() + QFontMetrics(scaledFont(option.font, 0.82, false)).height();
    // The height is the name and code lines plus 22px of padding and gaps; e.g. font heights of 16
    // and 13 give 51.
    return {kLeastWidth, h + 22};
}

QString DocumentCardDelegate::numberText(const QVariantMap& document) const {
    // m_kind is held by reference, so the kind's spec must outlive the delegate.
    return returns::textOr(document, QStringLiteral("voucher_number"), m_kind.missingNumber);
}

QString DocumentCardDelegate::dateText(const QVariantMap& document) {
    const QString date = returns::textOr(document, QStringLiteral("voucher_date"), QString());
    // Only the part before 'T' is kept, which drops the time from a timestamp; a value without 'T'
    // shows whole, and a missing one leaves just "Date: ".
    return QStringLiteral("Date: ") + date.section(QLatin1Char('T'), 0, 0);
}

QString DocumentCardDelegate::amountText(const QVariantMap& document) const {
    // A missing amount reads as 0; the form used is the default until setMoney is called.
    return returns::moneyText(document.value(QStringLiteral("total_amount")).toDouble(), m_money);
}

void DocumentCardDelegate::paint(QPainter* p, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QVariantMap document = rowOf(index);
    const bool picked = index.data(PickListModel::SelectedRole).toBool();
    const bool enabled = option.state & QStyle::State_Enabled;
    // The half-pixel insets put the 1px border on whole pixels, and the larger vertical inset
    // keeps a gap between cards.
    const QRectF card = QRectF(option.rect).adjusted(2.5, 3.5, -2.5, -3.5);
    // A picked card is filled navy, which is why ink and muted switch to light colours below.
    p->setPen(QPen(picked ? theme::kNavy : theme::kSlateEdge, 1));
    p->setBrush(picked                                                ? theme::kNavy
                : (option.state & QStyle::State_MouseOver && enabled) ? theme::kHoverFill
                                                                      : theme::kWhite);
    p->drawRoundedRect(card, 8, 8);
    markCurrent(p, option, card, lookOf(m_kind.kind).accent);

    const QColor ink = picked ? theme::kWhite : enabled ? theme::kSlateText : theme::kDisabledText;
    const QColor muted = picked ? theme::kBrandText : theme::kBlueGrey;
    const QRect inner = card.toRect().adjusted(kMargin, 6, -kMargin, -6);
    // The number takes the card's whole width; the amount stands at the end of the date's line
    // under it, so that a narrow picker still reads the whole number.
    QFont numberFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The number uses the system's fixed-pitch font at 95% of the item font, bold.
    numberFont.setPointSizeF(option.font.pointSizeF() * 0.95);
    numberFont.setBold(true);
    const QFont dateFont = scaledFont(option.font, 0.8, false);
    const QFont amountFont = scaledFont(option.font, 0.95, true);
    const int numberHeight = QFontMetrics(numberFont).height();
    // The second line is as tall as the taller of its two fonts, so the date and the amount share
    // one baseline band.
    const int secondHeight = std::max(QFontMetrics(dateFont).height(), QFontMetrics(amountFont).height());
    // Both lines plus their 2px gap are centred vertically in the card's inner rectangle.
    const int top = inner.center().y() - (numberHeight + secondHeight + 2) / 2;
    const int secondTop = top + numberHeight + 2;
    p->setFont(numberFont);
    p->setPen(ink);
    drawElided(p, QRect(inner.left(), top, inner.width(), numberHeight), Qt::AlignLeft, numberText(document));

    const QString amount = amountText(document);
    // The amount is measured and drawn whole, with 4px of slack; only the date gives way, ending
    // 8px before it.
    const int amountWidth = QFontMetrics(amountFont).horizontalAdvance(amount) + 4;
    p->setFont(amountFont);
    p->drawText(QRect(inner.right() - amountWidth, secondTop, amountWidth, secondHeight),
                Qt::AlignRight | Qt::AlignVCenter, amount);
    p->setFont(dateFont);
    p->setPen(muted);
    drawElided(p, QRect(inner.left(), secondTop, inner.width() - amountWidth - 8, secondHeight),
               Qt::AlignLeft | Qt::AlignVCenter, dateText(document));
    p->restore();
}

QSize DocumentCardDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    const int h =
        QFontMetrics(option.font).height() + QFontMetrics(scaledFont(option.font, 0.8, false)).height();
    // The height is the number and date lines plus 26px for the card's insets and inner margins.
    return {kLeastWidth, h + 26};
}
