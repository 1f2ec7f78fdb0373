// The cart line painter and its steppers.
#include "presentation/purchase/purchase_cart_delegate.h"

#include "presentation/purchase/purchase_cart_model.h"
#include "presentation/purchase/purchase_row_painting.h"
#include "presentation/widgets/stepper_click.h"
#include "presentation/widgets/theme.h"

#include <QPainter>

namespace {

// Diameter in pixels of each round stepper. minusRect and plusRect use it as both width and height
// and centre it vertically on the quantity column.
constexpr int kStepper = 24;

// The drawing area sits 12 px in from the left and 10 px in from the right, at full height. Every
// column is measured from this rectangle.
QRect inner(const QRect& line) {
    return line.adjusted(12, 0, -10, 0);
}

// Columns are laid out from the right: total, then rate, then quantity to their left. For a line
// spanning x 0..499 the inner right is 489, so right = 489 - 108 - 96 = 285 and quantity spans
// 174..285.
QRect qtyColumn(const QRect& line) {
    const QRect r = inner(line);
    const int right = r.right() - PurchaseCartDelegate::kTotalWidth - PurchaseCartDelegate::kRateWidth;
    return {right - PurchaseCartDelegate::kQtyWidth + 1, r.top(), PurchaseCartDelegate::kQtyWidth,
            r.height()};
}

// Draws a faint disc at 12% of the colour under a 10 px round-capped bar 2.2 px thick. Plus adds
// the vertical bar to make a cross.
void drawStepper(QPainter* painter, const QRect& box, const QColor& colour, bool plus) {
    QColor fill = colour;
    fill.setAlphaF(0.12);
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawEllipse(box);
    painter->setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = QRectF(box).center();
    painter->drawLine(QPointF(c.x() - 5, c.y()), QPointF(c.x() + 5, c.y()));
    if (plus)
        painter->drawLine(QPointF(c.x(), c.y() - 5), QPointF(c.x(), c.y() + 5));
}

} // namespace

// The stepper sits 2 px in from the quantity column's left edge, as a 24 px square centred on the
// column's middle. editorEvent hit-tests with these same functions, so what is painted and what is
// clickable always agree.
QRect PurchaseCartDelegate::minusRect(const QRect& line) {
    const QRect q = qtyColumn(line);
    return {q.left() + 2, q.center().y() - kStepper / 2, kStepper, kStepper};
}

// The plus ends 2 px short of the column's right edge (left = right - 25, width 24), mirroring the
// minus.
QRect PurchaseCartDelegate::plusRect(const QRect& line) {
    const QRect q = qtyColumn(line);
    return {q.right() - kStepper - 1, q.center().y() - kStepper / 2, kStepper, kStepper};
}

void PurchaseCartDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    // save and restore bracket every pen, font and hint change, so the next item starts with the
    // painter as the view left it.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, theme::kPrimaryContainer);
    const QRect r = inner(option.rect);
    const QRect q = qtyColumn(option.rect);
    // Rate and total each start one pixel after the column before them, so the three columns end
    // exactly at the inner right edge.
    const QRect rate(q.right() + 1, r.top(), kRateWidth, r.height());
    const QRect total(rate.right() + 1, r.top(), kTotalWidth, r.height());

    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(theme::kOnSurface);
    painter->drawText(total, Qt::AlignRight | Qt::AlignVCenter,
                      index.data(PurchaseCartModel::TotalTextRole).toString());
    painter->setFont(option.font);
    // The rate text is pulled 6 px in from its right edge so it does not run into the total.
    painter->drawText(rate.adjusted(0, 0, -6, 0), Qt::AlignRight | Qt::AlignVCenter,
                      index.data(PurchaseCartModel::RateTextRole).toString());

    drawStepper(painter, minusRect(option.rect), theme::kNoticeError, false);
    drawStepper(painter, plusRect(option.rect), theme::kSuccess, true);
    painter->setFont(bold);
    painter->setPen(theme::kNavy);
    // The quantity text fills the gap between the two steppers and is centred there.
    const QRect qtyText(minusRect(option.rect).right() + 1, q.top(),
                        plusRect(option.rect).left() - minusRect(option.rect).right() - 1, q.height());
    painter->drawText(qtyText, Qt::AlignCenter, index.data(PurchaseCartModel::QtyTextRole).toString());

    // The name on up to two lines, then the tax rate under it.
    const int textWidth = q.left() - r.left() - 10;
    // The name is measured in bold because it is drawn in bold.
    const QFontMetrics nameMetrics(bold);
    QFont small = option.font;
    small.setPointSizeF(option.font.pointSizeF() * 0.82);
    const QFontMetrics smallMetrics(small);
    const QString name = index.data(Qt::DisplayRole).toString();
    // twoLines caps the name at two bold line heights. boundingRect with word wrap reports how
    // tall the whole name would be, which decides whether it must be cut.
    const QRect twoLines(r.left(), r.top() + 6, textWidth, nameMetrics.height() * 2);
    const QRect needed = nameMetrics.boundingRect(twoLines, Qt::TextWordWrap, name);
    const int nameHeight = qMin(needed.height(), twoLines.height());
    // The name and the tax line are centred together as one block: the name's height plus the
    // small line's height plus a 2 px gap.
    const QRect nameRect(r.left(), r.center().y() - (nameHeight + smallMetrics.height() + 2) / 2, textWidth,
                         nameHeight);
    painter->setFont(bold);
    painter->setPen(theme::kOnSurface);
    QString shown = name;
    // The elided width is two line widths less about four average characters. This leaves slack
    // for space lost where words wrap, so the wrapped draw below still fits in two lines.
    if (needed.height() > twoLines.height()) {
        // Past two lines the end is cut with an ellipsis.
        shown =
            nameMetrics.elidedText(name, Qt::ElideRight, textWidth * 2 - nameMetrics.averageCharWidth() * 4);
    }
    painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, shown);
    painter->setFont(small);
    painter->setPen(theme::kMutedText);
    painter->drawText(QRect(r.left(), nameRect.bottom() + 2, textWidth, smallMetrics.height()),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(PurchaseCartModel::TaxTextRole).toString());

    // The divider is drawn after the content, on top of the row.
    paintRowDivider(painter, option);
    painter->restore();
}

// The height allows three lines of the view font plus 18 px of padding. It does not depend on the
// row, which suits the list's uniform item sizes.
QSize PurchaseCartDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    const QFontMetrics m(option.font);
    return {420, m.height() * 3 + 18};
}

bool PurchaseCartDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                       const QStyleOptionViewItem& option, const QModelIndex& index) {
    // A non-zero step from stepperClick is reported and the event consumed, so the base handler
    // does not also act on that click.
    if (const int step = stepperClick(event, minusRect(option.rect), plusRect(option.rect)); step != 0) {
        Q_EMIT stepRequested(index.row(), step);
        return true;
    }
    // Any other event gets the default delegate handling.
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
