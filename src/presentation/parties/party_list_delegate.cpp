// The register's row painter.
#include "presentation/parties/party_list_delegate.h"

#include "presentation/parties/party_list_model.h"
#include "presentation/widgets/page_glyphs.h"
#include "presentation/widgets/theme.h"

#include <QAbstractItemView>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

// Padding on each side of the row.
constexpr int kMargin = 12;
// The side of the edit button's square.
constexpr int kButton = 32;
// The tag pill has a fixed width, so names start at the same x in every row.
constexpr int kTagWidth = 44;

QFont scaled(const QFont& base, qreal factor, bool bold) {
    QFont f = base;
    f.setPointSizeF(base.pointSizeF() * factor);
    f.setBold(bold);
    return f;
}

void drawTag(QPainter* p, const QRect& area, const QFont& base, const QString& tag, const QColor& colour) {
    const QFont font = scaled(base, 0.78, true);
    // The pill is one line of the tag font plus 6 px tall, centred on the row's height.
    const int height = QFontMetrics(font).height() + 6;
    const QRect pill(area.left(), area.center().y() - height / 2, kTagWidth, height);
    QColor fill = colour;
    // The pill is filled with the tag's colour at 14% opacity, and the text is drawn in the full
    // colour.
    fill.setAlphaF(0.14);
    p->setPen(Qt::NoPen);
    p->setBrush(fill);
    p->drawRoundedRect(pill, 4, 4);
    p->setFont(font);
    p->setPen(colour);
    p->drawText(pill, Qt::AlignCenter, tag);
}

// Two lines in `area`: `top` in `topFont`, `bottom` under it, each cut to the width.
void drawTwoLines(QPainter* p, const QRect& area, Qt::Alignment align, const QFont& topFont,
                  const QColor& topColour, const QString& top, const QFont& bottomFont,
                  const QString& bottom) {
    const QFontMetrics tm(topFont), bm(bottomFont);
    // Centres the pair: the bottom rectangle starts 3 px past the top one's last pixel, a 2 px
    // gap. With tm 16, bm 13 and centre 30, y = 15, the top line spans 15–30 and the bottom starts
    // at 33.
    const int y = area.center().y() - (tm.height() + bm.height() + 2) / 2;
    const QRect topRect(area.left(), y, area.width(), tm.height());
    const QRect bottomRect(area.left(), topRect.bottom() + 3, area.width(), bm.height());
    p->setFont(topFont);
    p->setPen(topColour);
    p->drawText(topRect, align | Qt::AlignVCenter, tm.elidedText(top, Qt::ElideRight, topRect.width()));
    p->setFont(bottomFont);
    // The second line is always blue grey, whatever the top's colour.
    p->setPen(theme::kBlueGrey);
    p->drawText(bottomRect, align | Qt::AlignVCenter,
                bm.elidedText(bottom, Qt::ElideRight, bottomRect.width()));
}

QFont balanceFont(const QFont& base) {
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(base.pointSizeF());
    mono.setBold(true);
    return mono;
}

// The balance takes the width its figure needs, so the name and its code and region have the rest.
QRect balanceRect(const QStyleOptionViewItem& option, const QModelIndex& index) {
    const QRect button = PartyListDelegate::editButtonRect(option.rect);
    // The wider of the balance figure and the "Cur Bal" caption, plus 4. The rectangle ends 8 px
    // left of the edit button.
    const int width = std::max(QFontMetrics(balanceFont(option.font))
                                   .horizontalAdvance(index.data(PartyListModel::BalanceTextRole).toString()),
                               QFontMetrics(scaled(option.font, 0.8, false)).horizontalAdvance("Cur Bal")) +
                      4;
    return QRect(button.left() - 8 - width, option.rect.top(), width, option.rect.height());
}

} // namespace

QRect PartyListDelegate::textRect(const QStyleOptionViewItem& option, const QModelIndex& index) {
    // The name starts after the margin, the tag and an 8 px gap, and ends 10 px before the
    // balance.
    const int left = option.rect.left() + kMargin + kTagWidth + 8;
    return QRect(left, option.rect.top(), balanceRect(option, index).left() - 10 - left,
                 option.rect.height());
}

QRect PartyListDelegate::codeRect(const QStyleOptionViewItem& option, const QModelIndex& index) {
    // Under the balance stands only its short caption: the code and region may run on below it.
    const QRect balance = balanceRect(option, index);
    const int caption = QFontMetrics(scaled(option.font, 0.8, false)).horizontalAdvance("Cur Bal");
    const QRect name = textRect(option, index);
    // The code's line runs right up to 6 px before the right-aligned caption: with the balance
    // spanning 200–280 and a caption 40 wide, it ends at 234.
    return QRect(name.left(), name.top(), balance.right() - caption - 6 - name.left(), name.height());
}

QFont PartyListDelegate::nameFont(const QFont& base) {
    return scaled(base, 1.0, true);
}

QFont PartyListDelegate::codeFont(const QFont& base) {
    return scaled(base, 0.8, false);
}

QRect PartyListDelegate::editButtonRect(const QRect& row) {
    // The button's right edge sits 8 px inside the row's right edge (kMargin minus 4), centred
    // vertically. A row ending at x 399 gives a button from 359 to 390.
    return QRect(row.right() - kMargin + 4 - kButton, row.center().y() - kButton / 2, kButton, kButton);
}

QString PartyListDelegate::toolTipAt(const QRect& row, const QPoint& pos) {
    // The tooltip text shows only over the edit button; anywhere else gives an empty string.
    return editButtonRect(row).contains(pos) ? kEditToolTip : QString();
}

void PartyListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect row = option.rect;
    // Selection comes from the model's SelectedRole, not the view's selection state; hover is
    // painted only on rows not selected.
    if (index.data(PartyListModel::SelectedRole).toBool())
        painter->fillRect(row, theme::kSelectedRow);
    else if (option.state & QStyle::State_MouseOver)
        painter->fillRect(row, theme::kRowHover);

    const bool customer = index.data(PartyListModel::CustomerRole).toBool();
    const QRect inner = row.adjusted(kMargin, 0, -kMargin, 0);
    drawTag(painter, inner, option.font, index.data(PartyListModel::TagRole).toString(),
            customer ? theme::kCustomerGreen : theme::kSupplierOrange);

    const QRect button = editButtonRect(row);
    drawTwoLines(painter, balanceRect(option, index), Qt::AlignRight, balanceFont(option.font),
                 theme::kSlateText, index.data(PartyListModel::BalanceTextRole).toString(),
                 scaled(option.font, 0.8, false), QStringLiteral("Cur Bal"));
    // The two lines in their own widths, placed as one pair.
    drawTwoLines(painter, textRect(option, index), Qt::AlignLeft, nameFont(option.font), theme::kSlateText,
                 index.data(Qt::DisplayRole).toString(), codeFont(option.font), QString());
    // The code is drawn in its own call with an empty first line, so it takes the same vertical
    // place as under the name while using the wider codeRect.
    drawTwoLines(painter, codeRect(option, index), Qt::AlignLeft, nameFont(option.font), theme::kSlateText,
                 QString(), codeFont(option.font), index.data(PartyListModel::CodeTextRole).toString());

    // A light disc marks the button as one; the row around it picks the party.
    painter->setPen(Qt::NoPen);
    painter->setBrush(theme::kSlateFill);
    painter->drawEllipse(button);
    const QPixmap pencil = pageGlyphPixmap(PageGlyph::Edit, theme::kBlueGrey, 18);
    // The 18 px pencil is offset by half its size, so it sits centred on the disc.
    painter->drawPixmap(button.center() - QPoint(9, 9), pencil);

    painter->setPen(QPen(theme::kDivider, 1));
    // A 1 px divider along each row's bottom edge.
    painter->drawLine(row.bottomLeft(), row.bottomRight());
    painter->restore();
}

QSize PartyListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    const QFontMetrics m(option.font);
    // 320 px is only a preferred width; the height is two lines of the row font plus 26 px.
    return {320, m.height() * 2 + 26};
}

bool PartyListDelegate::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) {
    // Other events fall through to the view's own handling.
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    // The view hands over the release only when it ends a press on the same row.
    if (event->type() == QEvent::MouseButtonRelease) {
        // A release over the button edits the party; a release anywhere else in the row picks it.
        if (editButtonRect(option.rect).contains(mouse->position().toPoint()))
            Q_EMIT editRequested(index);
        else
            Q_EMIT pickRequested(index);
    }
    // Left presses and releases are both reported as handled, though only the release emits
    // anything.
    return true;
}

bool PartyListDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                  const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString tip = toolTipAt(option.rect, event->pos());
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPos(), tip, view, editButtonRect(option.rect));
    return true;
}
