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

constexpr int kMargin = 12;
constexpr int kButton = 32;
constexpr int kTagWidth = 48;
constexpr int kBalanceWidth = 130;

QFont scaled(const QFont& base, qreal factor, bool bold) {
    QFont f = base;
    f.setPointSizeF(base.pointSizeF() * factor);
    f.setBold(bold);
    return f;
}

void drawTag(QPainter* p, const QRect& area, const QFont& base, const QString& tag, const QColor& colour) {
    const QFont font = scaled(base, 0.78, true);
    const int height = QFontMetrics(font).height() + 6;
    const QRect pill(area.left(), area.center().y() - height / 2, kTagWidth, height);
    QColor fill = colour;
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
    const int y = area.center().y() - (tm.height() + bm.height() + 2) / 2;
    const QRect topRect(area.left(), y, area.width(), tm.height());
    const QRect bottomRect(area.left(), topRect.bottom() + 3, area.width(), bm.height());
    p->setFont(topFont);
    p->setPen(topColour);
    p->drawText(topRect, align | Qt::AlignVCenter, tm.elidedText(top, Qt::ElideRight, topRect.width()));
    p->setFont(bottomFont);
    p->setPen(theme::kBlueGrey);
    p->drawText(bottomRect, align | Qt::AlignVCenter,
                bm.elidedText(bottom, Qt::ElideRight, bottomRect.width()));
}

} // namespace

QRect PartyListDelegate::editButtonRect(const QRect& row) {
    return QRect(row.right() - kMargin + 4 - kButton, row.center().y() - kButton / 2, kButton, kButton);
}

QString PartyListDelegate::toolTipAt(const QRect& row, const QPoint& pos) {
    return editButtonRect(row).contains(pos) ? kEditToolTip : QString();
}

void PartyListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect row = option.rect;
    if (index.data(PartyListModel::SelectedRole).toBool())
        painter->fillRect(row, theme::kSelectedRow);
    else if (option.state & QStyle::State_MouseOver)
        painter->fillRect(row, theme::kRowHover);

    const bool customer = index.data(PartyListModel::CustomerRole).toBool();
    const QRect inner = row.adjusted(kMargin, 0, -kMargin, 0);
    drawTag(painter, inner, option.font, index.data(PartyListModel::TagRole).toString(),
            customer ? theme::kCustomerGreen : theme::kSupplierOrange);

    const QRect button = editButtonRect(row);
    const QRect balance(button.left() - 8 - kBalanceWidth, row.top(), kBalanceWidth, row.height());
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(option.font.pointSizeF());
    mono.setBold(true);
    drawTwoLines(painter, balance, Qt::AlignRight, mono, theme::kSlateText,
                 index.data(PartyListModel::BalanceTextRole).toString(), scaled(option.font, 0.8, false),
                 QStringLiteral("Cur Bal"));

    const int textLeft = inner.left() + kTagWidth + 12;
    const QRect text(textLeft, row.top(), balance.left() - 10 - textLeft, row.height());
    drawTwoLines(painter, text, Qt::AlignLeft, scaled(option.font, 1.0, true), theme::kSlateText,
                 index.data(Qt::DisplayRole).toString(), scaled(option.font, 0.85, false),
                 index.data(PartyListModel::CodeTextRole).toString());

    // A light disc marks the button as one; the row around it picks the party.
    painter->setPen(Qt::NoPen);
    painter->setBrush(theme::kSlateFill);
    painter->drawEllipse(button);
    const QPixmap pencil = pageGlyphPixmap(PageGlyph::Edit, theme::kBlueGrey, 18);
    painter->drawPixmap(button.center() - QPoint(9, 9), pencil);

    painter->setPen(QPen(theme::kDivider, 1));
    painter->drawLine(row.bottomLeft(), row.bottomRight());
    painter->restore();
}

QSize PartyListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    const QFontMetrics m(option.font);
    return {320, m.height() * 2 + 26};
}

bool PartyListDelegate::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    // The view hands over the release only when it ends a press on the same row.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (editButtonRect(option.rect).contains(mouse->position().toPoint()))
            Q_EMIT editRequested(index);
        else
            Q_EMIT pickRequested(index);
    }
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
