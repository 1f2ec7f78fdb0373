// The edit control of the product list.
#include "presentation/products/product_edit_delegate.h"

#include "presentation/products/product_list_model.h"
#include "presentation/widgets/page_glyphs.h"
#include "presentation/widgets/theme.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kControlSize = 30;
constexpr int kGlyphSize = 18;

} // namespace

// Centres a 30 by 30 square on the cell, shifted one pixel right and down. For a 100 by 40 cell at
// (0,0) the centre is (49,19), so the square starts at (35,5). paint and editorEvent both call
// this, so the click area matches what is drawn.
QRect ProductEditDelegate::controlRect(const QRect& cell) {
    return {cell.center().x() - kControlSize / 2 + 1, cell.center().y() - kControlSize / 2 + 1, kControlSize,
            kControlSize};
}

void ProductEditDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    // The cell's own background first (the edited row's tint among it).
    QStyledItemDelegate::paint(painter, option, index);
    const bool edited = index.data(ProductListModel::EditedRole).toBool();
    const QRect control = controlRect(option.rect);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The edited row always shows its orange fill, while other rows show the blue fill only under
    // the mouse.
    if (edited || (option.state & QStyle::State_MouseOver)) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(edited ? theme::kWarningEdge : theme::kPrimaryContainer);
        painter->drawRoundedRect(control, 8, 8);
    }
    const QPixmap glyph =
        pageGlyphPixmap(PageGlyph::Edit, edited ? theme::kAccentOrange : theme::kPrimary, kGlyphSize);
    // The glyph is centred in the control with the same one-pixel shift.
    painter->drawPixmap(control.center().x() - kGlyphSize / 2 + 1, control.center().y() - kGlyphSize / 2 + 1,
                        glyph);
    painter->restore();
}

QSize ProductEditDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // At least 46 by 38, so the 30-pixel control keeps some margin in its cell.
    return QStyledItemDelegate::sizeHint(option, index).expandedTo({kControlSize + 16, kControlSize + 8});
}

bool ProductEditDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                      const QStyleOptionViewItem& option, const QModelIndex& index) {
    // Only a left-button release inside the control is taken and reported; returning true stops
    // further handling. Every other event goes to the base class.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            controlRect(option.rect).contains(mouse->position().toPoint())) {
            Q_EMIT editRequested(index);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
