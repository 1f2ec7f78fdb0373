// The cart model and its painter.
#include "presentation/billing/cart_model.h"

#include "domain/money.h"
#include "presentation/widgets/theme.h"

#include <QPainter>

// The whole list is replaced inside a model reset, so attached views rebuild every row and lose
// their current index. No per-row change signals are sent.
void CartModel::setCart(const QList<BillingCartLine>& cart) {
    beginResetModel();
    m_cart = cart;
    endResetModel();
}

// A format change also resets the model, because every price and total text depends on it.
void CartModel::setMoneyFormat(const money::Format& format) {
    beginResetModel();
    m_money = format;
    endResetModel();
}

// Used by data() for the price and total columns, always in the model's current format.
QString CartModel::money(double amount) const {
    return money::text(amount, m_money);
}

int CartModel::rowCount(const QModelIndex& parent) const {
    // The model is a flat table: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_cart.size());
}

int CartModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CartModel::data(const QModelIndex& index, int role) const {
    // A row past the end of the cart gives an empty variant instead of reading out of range.
    if (!index.isValid() || index.row() >= m_cart.size())
        return {};
    const BillingCartLine& line = m_cart.at(index.row());
    // Alignment is answered for every column before the role filter below: the name is
    // left-aligned, and the figures and the remove column are right-aligned.
    if (role == Qt::TextAlignmentRole)
        return index.column() == NameColumn ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                            : int(Qt::AlignRight | Qt::AlignVCenter);
    // The reference goes out on its own role for any column. CartDelegate reads it to paint a
    // second line under the name.
    if (role == ReferenceRole)
        return line.itemReference;
    if (role == Qt::ToolTipRole && index.column() == RemoveColumn)
        return QStringLiteral("Remove line");
    if (role == Qt::ToolTipRole && index.column() == NameColumn)
        return line.name;
    // Every role other than display is empty from here on. The remove column therefore has its
    // tooltip but no text, and its mark comes from the delegate.
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case NameColumn:
        return line.name;
    case PriceColumn:
        return money(line.price);
    case QtyColumn:
        // For example, quantity 3 with unit "kg" shows as "3 KG".
        return QString::number(line.qty) + QLatin1Char(' ') + line.unit.toUpper();
    case TotalColumn:
        // The total is computed on each request, not stored. For example, price 12.5 and quantity
        // 4 give 50 before formatting.
        return money(line.price * double(line.qty));
    default:
        return {};
    }
}

QVariant CartModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole)
        return section == NameColumn ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                     : int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    // The entries follow the Column enum order. RemoveColumn gets an empty heading.
    static const QString heads[] = {QStringLiteral("ITEM NAME"), QStringLiteral("PRICE"),
                                    QStringLiteral("QTY"), QStringLiteral("TOTAL"), QString()};
    // Sections outside 0..ColumnCount-1 return an empty string rather than indexing past the
    // array.
    return section >= 0 && section < ColumnCount ? heads[section] : QString();
}

void CartDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    // The line the keys stand on is tinted whole, its texts in their own colours.
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, theme::kPrimaryContainer);
    // Figure columns are drawn by the base delegate with the selected state cleared. They keep
    // their normal text colours over the tint filled above, instead of taking the style's
    // selection colours.
    if (index.column() != CartModel::NameColumn && index.column() != CartModel::RemoveColumn) {
        QStyleOptionViewItem plain = option;
        plain.state &= ~QStyle::State_Selected;
        QStyledItemDelegate::paint(painter, plain, index);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The remove mark is a red X of two 2-pixel round-capped strokes, 10 pixels across, centred in
    // the cell.
    if (index.column() == CartModel::RemoveColumn) {
        const QPointF c = QRectF(option.rect).center();
        painter->setPen(QPen(theme::kError, 2.0, Qt::SolidLine, Qt::RoundCap));
        painter->drawLine(c + QPointF(-5, -5), c + QPointF(5, 5));
        painter->drawLine(c + QPointF(-5, 5), c + QPointF(5, -5));
        painter->restore();
        return;
    }
    // The cell is inset 6 px on each side and 4 px at top and bottom. sizeHint adds the same 12 px
    // to the width.
    const QRect r = option.rect.adjusted(6, 4, -6, -4);
    const QString reference = index.data(CartModel::ReferenceRole).toString();
    QFont nameFont = option.font;
    nameFont.setBold(true);
    const QFontMetrics nameMetrics(nameFont);
    const QString name = nameMetrics.elidedText(index.data().toString(), Qt::ElideRight, r.width());
    painter->setFont(nameFont);
    painter->setPen(theme::kOnSurface);
    // A blank or whitespace-only reference leaves the name centred vertically in the whole cell.
    // Otherwise the name takes one line at the top, and the reference wraps below it, 2 px lower,
    // in grey.
    if (reference.trimmed().isEmpty()) {
        painter->drawText(r, Qt::AlignLeft | Qt::AlignVCenter, name);
    } else {
        const QRect nameRect(r.left(), r.top(), r.width(), nameMetrics.height());
        painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter, name);
        QFont refFont = option.font;
        // The reference font is 0.85 of the option font's point size.
        refFont.setPointSizeF(option.font.pointSizeF() * 0.85);
        painter->setFont(refFont);
        painter->setPen(theme::kMutedText);
        painter->drawText(
            QRect(r.left(), nameRect.bottom() + 2, r.width(), r.bottom() - nameRect.bottom() - 2),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, reference);
    }
    painter->restore();
}

QSize CartDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QSize plain = QStyledItemDelegate::sizeHint(option, index);
    // The remove column is kept at least 32 px wide so the 10-pixel mark has room.
    if (index.column() == CartModel::RemoveColumn)
        return plain.expandedTo({32, 0});
    if (index.column() != CartModel::NameColumn)
        return plain;
    QFont nameFont = option.font;
    nameFont.setBold(true);
    // The width is the bold name's full advance plus 12 for the 6 px insets used in paint(). The
    // name is not elided here, so the column fit measures the whole name. The height comes from
    // the base hint.
    return {QFontMetrics(nameFont).horizontalAdvance(index.data().toString()) + 12, plain.height()};
}
