// The lines table's row painter.
#include "presentation/returns/return_line_delegate.h"

#include "presentation/returns/return_lines_model.h"
#include "presentation/returns/return_note_look.h"
#include "presentation/widgets/stepper_click.h"
#include "presentation/widgets/theme.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>

namespace {

// The side of the square each stepper circle is drawn in, in pixels.
constexpr int kButton = 26;

// A circled minus or plus.
void drawStepper(QPainter* p, const QRect& r, bool plus, const QColor& colour) {
    p->setPen(QPen(colour, 1.8));
    p->setBrush(Qt::NoBrush);
    // The circle sits 2px inside its square; each arm reaches 26% of the diameter from the centre,
    // about 5.7px for a 22px circle.
    const QRectF circle = QRectF(r).adjusted(2, 2, -2, -2);
    p->drawEllipse(circle);
    const QPointF c = circle.center();
    const qreal arm = circle.width() * 0.26;
    p->drawLine(QPointF(c.x() - arm, c.y()), QPointF(c.x() + arm, c.y()));
    if (plus)
        p->drawLine(QPointF(c.x(), c.y() - arm), QPointF(c.x(), c.y() + arm));
}

// The quantity box: + and - step it as its arrows do, so a line is set with the keys it is stepped
// with on the list.
class StepKeys final : public QObject {
public:
    using QObject::QObject;

protected:
    // Only key presses are examined; anything else, or a key that is not a step, goes on to the
    // spin box as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int step = returnStepOf(static_cast<QKeyEvent*>(event));
        if (step == 0)
            return false;
        // stepBy keeps the value within the box's range of 0 to the line's cap; selecting all lets
        // the next typed digits replace the stepped value.
        static_cast<QSpinBox*>(watched)->stepBy(step);
        static_cast<QSpinBox*>(watched)->selectAll();
        return true;
    }
};

} // namespace

int returnStepOf(const QKeyEvent* key) {
    // Only keypad and Shift modifiers are tolerated, since '+' commonly needs Shift; any Ctrl, Alt
    // or Meta makes the key no step.
    if ((key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::NoModifier)
        return 0;
    switch (key->key()) {
    case Qt::Key_Plus:
    // '=' counts as plus, so the unshifted key that carries '+' steps up too.
    case Qt::Key_Equal:
        return +1;
    case Qt::Key_Minus:
        return -1;
    default:
        return 0;
    }
}

// Columns split the padded width in proportion to kColumnWeights; e.g. weights 2, 1, 1 over 400px
// put column 1 at +200, 100 wide. Each width is rounded down on its own, so a few pixels may be
// left unused at the right.
QRect ReturnLineDelegate::columnRect(const QRect& row, int column) {
    const QRect inner = row.adjusted(kSidePadding, 0, -kSidePadding, 0);
    int total = 0;
    for (const int w : kColumnWeights)
        total += w;
    int left = inner.left();
    for (int i = 0; i < column; ++i)
        left += inner.width() * kColumnWeights[i] / total;
    return QRect(left, row.top(), inner.width() * kColumnWeights[column] / total, row.height());
}

QRect ReturnLineDelegate::minusRect(const QRect& row) {
    // The minus square's left edge is 52px left of the quantity column's centre; the quantity text
    // and the editor sit between it and the plus.
    const QRect qty = columnRect(row, 2);
    return QRect(qty.center().x() - kButton / 2 - 26 - kButton / 2, row.center().y() - kButton / 2, kButton,
                 kButton);
}

QRect ReturnLineDelegate::plusRect(const QRect& row) {
    const QRect qty = columnRect(row, 2);
    // The plus square's left edge is 13px right of the quantity column's centre, and both squares
    // are vertically centred in the row.
    return QRect(qty.center().x() + 26 - kButton / 2, row.center().y() - kButton / 2, kButton, kButton);
}

void ReturnLineDelegate::paint(QPainter* p, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QRect row = option.rect;
    const bool enabled = option.state & QStyle::State_Enabled;
    // The line the keys work on, while the list has the focus.
    if (enabled && (option.state & QStyle::State_HasFocus)) {
        QColor tint = m_accent;
        tint.setAlpha(28);
        p->fillRect(row.adjusted(0, 0, 0, -1), tint);
        p->setPen(QPen(m_accent, 2));
        p->drawRect(QRectF(row).adjusted(1, 1, -1, -2));
    }
    p->setPen(QPen(theme::kDivider, 1));
    p->drawLine(row.bottomLeft(), row.bottomRight());

    const QFont nameFont = scaledFont(option.font, 1.0, true);
    const QFont capFont = scaledFont(option.font, 0.8, false);
    // The particulars column gives up 8px on its right so the name does not run into the price.
    const QRect particulars = columnRect(row, 0).adjusted(0, 0, -8, 0);
    const int nameHeight = QFontMetrics(nameFont).height();
    // The name line, the cap line and their 2px gap are centred vertically as one block.
    const int top = row.center().y() - (nameHeight + QFontMetrics(capFont).height() + 2) / 2;
    p->setFont(nameFont);
    p->setPen(theme::kSlateText);
    const QString name = index.data(ReturnLinesModel::NameRole).toString();
    p->drawText(QRect(particulars.left(), top, particulars.width(), nameHeight),
                Qt::AlignLeft | Qt::AlignVCenter,
                p->fontMetrics().elidedText(name, Qt::ElideRight, particulars.width()));
    p->setFont(capFont);
    p->setPen(theme::kBlueGrey);
    p->drawText(
        QRect(particulars.left(), top + nameHeight + 2, particulars.width(), QFontMetrics(capFont).height()),
        Qt::AlignLeft | Qt::AlignVCenter, index.data(ReturnLinesModel::CapRole).toString());

    p->setFont(option.font);
    p->setPen(theme::kSlateText);
    p->drawText(columnRect(row, 1), Qt::AlignLeft | Qt::AlignVCenter,
                index.data(ReturnLinesModel::PriceRole).toString());

    // Disabled rows still draw their steppers, in grey; editorEvent ignores clicks and keys on
    // them.
    const QColor stepper = enabled ? m_accent : theme::kDisabledText;
    drawStepper(p, minusRect(row), false, stepper);
    drawStepper(p, plusRect(row), true, stepper);
    p->setFont(scaledFont(option.font, 1.05, true));
    p->setPen(theme::kSlateText);
    const QRect qty = columnRect(row, 2);
    // The quantity is drawn 32px wide about the column's centre, the space the editor later
    // covers.
    p->drawText(QRect(qty.center().x() - 16, row.top(), 32, row.height()), Qt::AlignCenter,
                QString::number(index.data(ReturnLinesModel::QtyRole).toInt()));

    p->setFont(scaledFont(option.font, 1.0, true));
    p->setPen(m_accent);
    p->drawText(columnRect(row, 3), Qt::AlignRight | Qt::AlignVCenter,
                index.data(ReturnLinesModel::AmountRole).toString());
    p->restore();
}

QSize ReturnLineDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    const int h =
        QFontMetrics(option.font).height() + QFontMetrics(scaledFont(option.font, 0.8, false)).height();
    // Rows are at least kButton + 16 = 42px tall, so the steppers always fit.
    return {400, std::max(h + 20, kButton + 16)};
}

bool ReturnLineDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                     const QStyleOptionViewItem& option, const QModelIndex& index) {
    // Keys are checked before clicks, and neither writes to `model`: a step is only emitted,
    // leaving the change to whoever handles stepRequested.
    if (event->type() == QEvent::KeyPress && (option.state & QStyle::State_Enabled)) {
        if (const int step = returnStepOf(static_cast<QKeyEvent*>(event)); step != 0) {
            Q_EMIT stepRequested(index.row(), step);
            return true;
        }
    }
    // stepperClick is given the same rectangles paint draws, so a click counts only where a
    // stepper appears.
    const int step = stepperClick(event, minusRect(option.rect), plusRect(option.rect));
    if (step != 0 && (option.state & QStyle::State_Enabled)) {
        Q_EMIT stepRequested(index.row(), step);
        return true;
    }
    // Disabled rows and any other event fall back to the default handling.
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

QWidget* ReturnLineDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex& index) const {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QStringLiteral("returnQtyEditor"));
    // The range runs from 0 to the line's cap, so a typed quantity cannot exceed it; the arrows
    // are hidden because the row draws its own steppers.
    box->setRange(0, index.data(ReturnLinesModel::CapValueRole).toInt());
    box->setAlignment(Qt::AlignCenter);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // The filter is parented to the box, so it is deleted along with the editor.
    box->installEventFilter(new StepKeys(box));
    return box;
}

void ReturnLineDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* box = static_cast<QSpinBox*>(editor);
    box->setValue(index.data(ReturnLinesModel::QtyRole).toInt());
    // What is typed replaces the quantity shown.
    box->selectAll();
}

void ReturnLineDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const {
    auto* box = static_cast<QSpinBox*>(editor);
    // interpretText commits typed text that has not been validated yet, so value() includes the
    // last keystrokes.
    box->interpretText();
    // The model is never written here; the typed quantity is emitted instead, and the const_cast
    // is needed because this method is const while emitting a signal is not.
    Q_EMIT const_cast<ReturnLineDelegate*>(this)->quantityTyped(index.row(), box->value());
}

void ReturnLineDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                              const QModelIndex&) const {
    // Between the minus and the plus, over the quantity it edits.
    const QRect minus = minusRect(option.rect);
    const QRect plus = plusRect(option.rect);
    // The editor spans from 3px right of the minus to 3px left of the plus and matches their
    // height.
    editor->setGeometry(
        QRect(minus.right() + 3, minus.top(), plus.left() - minus.right() - 6, minus.height()));
}
