// The allocation grid's painting and editors. Editors open only on the cell being edited, so a
// grid of hundreds of bills holds no widget per row.
#include "presentation/settlement/allocation_grid_delegate.h"

#include "presentation/settlement/allocation_grid_model.h"
#include "presentation/settlement/settlement_style.h"
#include "presentation/widgets/glyphs.h"
#include "presentation/widgets/theme.h"

#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpressionValidator>

namespace {

// Every row is this tall, whatever its contents (see sizeHint).
constexpr int kRowHeight = 52;
constexpr int kFieldMargin = 6;
constexpr int kButtonExtent = 30;

// Leaves 12px under the field for the check message. With a 52px cell starting at y=0, the box
// spans y 6 to 39, and the message drawn from box.bottom()+1 fills y 40 to 51.
QRect fieldBox(const QRect& cell) {
    return cell.adjusted(kFieldMargin, 6, -kFieldMargin, -12);
}

} // namespace

AllocationGridDelegate::AllocationGridDelegate(settlement::Kind kind, QObject* parent)
    : QStyledItemDelegate(parent), m_kind(kind) {}

// Only the height is fixed; the width comes from the base delegate.
QSize AllocationGridDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    return {QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight};
}

// Draws a rounded field: the caption small at the top left, the value bold at the bottom, and any
// error in small red text right-aligned just below the box.
void AllocationGridDelegate::paintField(QPainter* painter, const QRect& box, const QString& caption,
                                        const QString& text, Qt::Alignment alignment,
                                        const QString& error) const {
    QPainterPath path;
    path.addRoundedRect(QRectF(box), 6, 6);
    painter->fillPath(path, theme::kSlateFill);
    QFont small = painter->font();
    // The caption font is shrunk to 0.72 of the size, and the value font below divides by 0.72 to
    // return to roughly the starting size.
    small.setPointSizeF(small.pointSizeF() * 0.72);
    painter->setFont(small);
    painter->setPen(theme::kBlueGrey);
    const QRect inside = box.adjusted(8, 2, -8, -2);
    painter->drawText(inside, Qt::AlignLeft | Qt::AlignTop, caption);
    QFont value = painter->font();
    value.setPointSizeF(value.pointSizeF() / 0.72);
    value.setBold(true);
    painter->setFont(value);
    painter->setPen(theme::kSlateText);
    painter->drawText(inside, alignment | Qt::AlignBottom, text);
    if (!error.isEmpty()) {
        painter->setFont(small);
        painter->setPen(theme::kNoticeError);
        painter->drawText(QRect(box.left(), box.bottom() + 1, box.width(), 12), Qt::AlignRight | Qt::AlignTop,
                          error);
    }
}

void AllocationGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    // The painter is saved here and restored at the end, so the font, pen and brush changes in
    // each column don't leak into other cells.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    paintRowGround(painter, option);
    // Qt::UserRole is the model's manual-row flag. Manual rows paint their bill and date as
    // editable fields, and fetched rows paint them as plain text.
    const bool manual = index.data(Qt::UserRole).toBool();
    const QRect cell = option.rect.adjusted(8, 0, -8, 0);
    painter->setFont(option.font);
    switch (index.column()) {
    case AllocationGridModel::BillColumn:
        if (manual) {
            paintField(painter, fieldBox(option.rect), QStringLiteral("Bill No *"), index.data().toString(),
                       Qt::AlignLeft, {});
        } else {
            // A fetched bill shows two lines: its number in bold monospace on the top half, elided
            // to fit, and under it the side and outstanding text the model gives for
            // Qt::StatusTipRole.
            QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
            mono.setPointSizeF(option.font.pointSizeF());
            mono.setBold(true);
            painter->setFont(mono);
            painter->setPen(theme::kSlateText);
            const QRect top(cell.left(), cell.top() + 8, cell.width(), cell.height() / 2 - 8);
            painter->drawText(
                top, Qt::AlignLeft | Qt::AlignVCenter,
                painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, top.width()));
            painter->setFont(option.font);
            painter->setPen(theme::kBlueGrey);
            painter->drawText(QRect(cell.left(), cell.center().y(), cell.width(), cell.height() / 2 - 6),
                              Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::StatusTipRole).toString());
        }
        break;
    case AllocationGridModel::DateColumn:
        if (manual) {
            paintField(painter, fieldBox(option.rect), QStringLiteral("YYYY-MM-DD"), index.data().toString(),
                       Qt::AlignLeft, {});
        } else {
            painter->setPen(theme::kSlateText);
            painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
        }
        break;
    // The TYPE cell is painted as a drop-down on every row, including fetched ones. The text stops
    // 22px short of the right edge to leave room for the expand glyph drawn 20px in.
    case AllocationGridModel::TypeColumn: {
        const QRect box = fieldBox(option.rect).adjusted(0, 4, 0, 0);
        QPainterPath path;
        path.addRoundedRect(QRectF(box), 6, 6);
        painter->fillPath(path, theme::kSlateFill);
        painter->setPen(theme::kSlateText);
        QFont bold = option.font;
        bold.setBold(true);
        painter->setFont(bold);
        painter->drawText(box.adjusted(10, 0, -22, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data().toString());
        painter->drawPixmap(QRect(box.right() - 20, box.center().y() - 8, 16, 16),
                            glyphPixmap(Glyph::ExpandMore, theme::kBlueGrey, 16));
        break;
    }
    // The currency symbol set by setCurrencySymbol goes before the typed amount. The model's
    // ErrorRole text becomes the message under the field.
    case AllocationGridModel::AllocateColumn:
        paintField(painter, fieldBox(option.rect), QStringLiteral("Split"),
                   m_symbol + QLatin1Char(' ') + index.data().toString(), Qt::AlignRight,
                   index.data(AllocationGridModel::ErrorRole).toString());
        break;
    // A 30px green disc centred in the cell, with a white down arrow inset 6px on each side.
    case AllocationGridModel::FullColumn: {
        const QRect disc(option.rect.center().x() - kButtonExtent / 2,
                         option.rect.center().y() - kButtonExtent / 2, kButtonExtent, kButtonExtent);
        painter->setPen(Qt::NoPen);
        painter->setBrush(theme::kCustomerGreen);
        painter->drawEllipse(disc);
        painter->drawPixmap(disc.adjusted(6, 6, -6, -6), glyphPixmap(Glyph::ArrowDown, theme::kWhite, 18));
        break;
    }
    default:
        break;
    }
    painter->restore();
}

// TYPE gets a combo box, and every other editable column gets a frameless line edit. Editors exist
// only while a cell is being edited.
QWidget* AllocationGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                              const QModelIndex& index) const {
    if (index.column() == AllocationGridModel::TypeColumn) {
        auto* combo = new QComboBox(parent);
        combo->setObjectName(QStringLiteral("allocationTypeEditor"));
        // The choices in the screen's order: "Dr" then "Cr".
        for (const int side : {settlement::knockOffSign(m_kind, +1) > 0 ? +1 : -1,
                               settlement::knockOffSign(m_kind, +1) > 0 ? -1 : +1})
            combo->addItem(settlement::sideText(m_kind, side), side);
        // Choosing an item commits it at once, without waiting for the editor to close. The
        // const_cast is needed because createEditor is const but emitting a signal is not.
        connect(combo, &QComboBox::activated, this,
                [this, combo] { Q_EMIT const_cast<AllocationGridDelegate*>(this)->commitData(combo); });
        return combo;
    }
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    if (index.column() == AllocationGridModel::AllocateColumn) {
        edit->setObjectName(QStringLiteral("allocationEditor"));
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The pattern is built from the decimals in force when the editor opens, so a later
        // setDecimals only affects editors opened after it.
        edit->setValidator(new QRegularExpressionValidator(
            QRegularExpression(settlement::typedAmountPattern(m_decimals)), edit));
        // The filter catches double clicks in the allocation field. The row is stored on the
        // editor so eventFilter can report it.
        edit->installEventFilter(const_cast<AllocationGridDelegate*>(this));
        edit->setProperty("gridRow", index.row());
    } else {
        edit->setObjectName(index.column() == AllocationGridModel::BillColumn
                                ? QStringLiteral("manualBillNoEditor")
                                : QStringLiteral("manualBillDateEditor"));
        edit->setPlaceholderText(index.column() == AllocationGridModel::BillColumn
                                     ? QStringLiteral("Bill No *")
                                     : QStringLiteral("YYYY-MM-DD"));
    }
    // Every keystroke reaches the model, so the totals follow the typing.
    connect(edit, &QLineEdit::textEdited, this,
            [this, edit] { Q_EMIT const_cast<AllocationGridDelegate*>(this)->commitData(edit); });
    return edit;
}

// If no item holds the row's side, findData gives -1 and the combo shows no choice.
void AllocationGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        combo->setCurrentIndex(combo->findData(index.data(AllocationGridModel::SideRole)));
        return;
    }
    // Any editor that is not a combo is a line edit, since createEditor makes only these two
    // kinds.
    auto* edit = static_cast<QLineEdit*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    // The model echoing what was just typed must not move the cursor.
    if (edit->text() != text)
        edit->setText(text);
}

// The combo writes the side as an integer, which the model's TypeColumn accepts only as +1 or -1.
void AllocationGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                          const QModelIndex& index) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        model->setData(index, combo->currentData());
        return;
    }
    model->setData(index, static_cast<QLineEdit*>(editor)->text());
}

// The TYPE editor covers the painted drop-down exactly. Line edits sit 12px lower and 6px further
// in, so they land under the painted caption where the value is drawn.
void AllocationGridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                  const QModelIndex& index) const {
    const QRect box = fieldBox(option.rect);
    editor->setGeometry(index.column() == AllocationGridModel::TypeColumn ? box.adjusted(0, 4, 0, 0)
                                                                          : box.adjusted(6, 12, -6, 0));
}

// A double click in an allocation editor asks for the full amount and is consumed there, so the
// line edit never sees it. Every other event goes to the base delegate's filter.
bool AllocationGridDelegate::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick &&
        watched->objectName() == QStringLiteral("allocationEditor")) {
        Q_EMIT allocateFullRequested(watched->property("gridRow").toInt());
        return true;
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}
