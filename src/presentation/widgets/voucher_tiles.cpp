// Voucher tiles: the texts are made only for the rows a view paints, so a long history costs its
// rows and nothing more.
#include "presentation/widgets/voucher_tiles.h"

#include "presentation/widgets/theme.h"

#include <QListView>
#include <QPainter>
#include <QPainterPath>

namespace {

// Every tile is this tall; uniform item sizes let the view take it from one row for all of them.
constexpr int kTileHeight = 58;
// The text's inset inside a card, also used as the gap between the left text and the right column,
// and after a badge.
constexpr int kPadding = 12;

} // namespace

VoucherTileModel::VoucherTileModel(TileFn tile, QObject* parent)
    : QAbstractListModel(parent), m_tile(std::move(tile)) {}

// Views drop every index they hold between the begin and end calls. The rows come in by value and
// are moved in.
void VoucherTileModel::setRows(sqlite::RowSet rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

// Nothing is cached: each call runs the tile function again. Painting a row calls it once, and
// DisplayRole calls it once more.
VoucherTile VoucherTileModel::tileAt(int row) const {
    return m_tile(m_rows.at(row));
}

void VoucherTileModel::setHighlightedId(std::optional<qint64> id) {
    m_highlighted = id;
    // Neither the old nor the new highlighted row is tracked, so every row is signalled. For
    // example, 40 rows give one dataChanged over rows 0 to 39, limited to HighlightRole. With no
    // rows, nothing is emitted.
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), {HighlightRole});
}

int VoucherTileModel::rowCount(const QModelIndex& parent) const {
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant VoucherTileModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    // The title doubles as the text read out for accessibility.
    case Qt::AccessibleTextRole:
        return tileAt(index.row()).title;
    case HighlightRole: {
        const QVariant id = m_rows.at(index.row()).value("id");
        // A row with no id or a null id is never highlighted. With id 7 and a highlighted id of 7
        // this is true; with no highlighted id it is false.
        return m_highlighted && !id.isNull() && id.toLongLong() == *m_highlighted;
    }
    default:
        return {};
    }
}

void VoucherTileDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const auto* model = qobject_cast<const VoucherTileModel*>(index.model());
    // Under any other model the delegate falls back to the standard drawing.
    if (!model)
        return QStyledItemDelegate::paint(painter, option, index);
    const VoucherTile tile = model->tileAt(index.row());
    // Read through data(), so the highlight follows setHighlightedId.
    const bool highlighted = index.data(VoucherTileModel::HighlightRole).toBool();
    // Hover is reported only because voucherTileList turns on mouse tracking.
    const bool hovered = option.state & QStyle::State_MouseOver;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The card is inset 4 px at the sides and 3 px above and below, so a 58-px row gives a card 52
    // px tall.
    const QRectF card = QRectF(option.rect).adjusted(4, 3, -4, -3);
    QPainterPath path;
    path.addRoundedRect(card, 8, 8);
    // The highlight wins over hover, and hover wins over plain white.
    painter->fillPath(path, highlighted ? theme::kSelectedRow : (hovered ? theme::kRowHover : theme::kWhite));
    painter->setPen(QPen(highlighted ? theme::kAccentBlue : theme::kCardEdge, highlighted ? 1.5 : 1.0));
    painter->drawPath(path);

    // 52 px less 6 above and 6 below leaves 40 px, so each text band is 20 px tall.
    QRect inner = card.toRect().adjusted(kPadding, 6, -kPadding, -6);
    const int half = inner.height() / 2;
    QFont bold = option.font;
    bold.setBold(true);
    QFont small = option.font;
    small.setPointSizeF(option.font.pointSizeF() * 0.85);
    if (tile.badge.isValid()) {
        // A 28-px disc centred on the inner box. It is filled with the badge colour at 14%
        // opacity, with the sign in the full colour.
        const QRect disc(inner.left(), inner.center().y() - 14, 28, 28);
        QColor fill = tile.badge;
        fill.setAlphaF(0.14);
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill);
        painter->drawEllipse(disc);
        painter->setPen(tile.badge);
        painter->setFont(bold);
        painter->drawText(disc, Qt::AlignCenter, tile.badgeText);
        // The text moves right past the disc. For example, with inner.left() at 16 the disc spans
        // 16 to 43, and the text starts at 55.
        inner.setLeft(disc.right() + kPadding);
    }
    const QFontMetrics boldMetrics(bold);
    const QFontMetrics smallMetrics(small);
    const QRect top(inner.left(), inner.top(), inner.width(), half);
    // The bottom band takes the remainder, so an odd height gives it the extra pixel: 41 splits
    // into 20 and 21.
    const QRect bottom(inner.left(), inner.top() + half, inner.width(), inner.height() - half);

    // The right column: the amount in bold and its caption, one over the other.
    const int rightWidth =
        qMax(boldMetrics.horizontalAdvance(tile.amount), smallMetrics.horizontalAdvance(tile.note));
    const auto rightOf = [&](const QRect& band) {
        return QRect(band.right() - rightWidth, band.top(), rightWidth, band.height());
    };
    painter->setFont(bold);
    painter->setPen(theme::kSlateText);
    // With noteAbove, the amount drops to the bottom band and the note takes the top.
    painter->drawText(rightOf(tile.noteAbove ? bottom : top), Qt::AlignRight | Qt::AlignVCenter, tile.amount);
    // The title gets the width the right column leaves. For example, 300 less 80 less 12 leaves
    // 208 px before it is elided.
    const QRect titleRect(top.left(), top.top(), top.width() - rightWidth - kPadding, top.height());
    painter->drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter,
                      boldMetrics.elidedText(tile.title, Qt::ElideRight, titleRect.width()));

    painter->setFont(small);
    painter->setPen(theme::kBlueGrey);
    painter->drawText(rightOf(tile.noteAbove ? top : bottom), Qt::AlignRight | Qt::AlignVCenter, tile.note);
    const QRect subtitleRect(bottom.left(), bottom.top(), bottom.width() - rightWidth - kPadding,
                             bottom.height());
    painter->drawText(subtitleRect, Qt::AlignLeft | Qt::AlignVCenter,
                      smallMetrics.elidedText(tile.subtitle, Qt::ElideRight, subtitleRect.width()));
    painter->restore();
}

QSize VoucherTileDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    // The view stretches a tile to its width; this is the least it needs.
    return {260, kTileHeight};
}

QListView* voucherTileList(const QString& name, VoucherTileModel* model) {
    // The list has no parent until a layout takes it. The delegate is parented to the list and
    // goes with it, while the model is not owned.
    auto* list = new QListView;
    list->setObjectName(name);
    list->setModel(model);
    list->setItemDelegate(new VoucherTileDelegate(list));
    // Together with the model's per-row tiles, this keeps the cost to the rows that are painted.
    list->setUniformItemSizes(true);
    list->setMouseTracking(true);
    list->setFrameShape(QFrame::NoFrame);
    // No view selection: the only marked tile is the model's HighlightRole.
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Tiles stretch to the view's width, so there is never anything to scroll sideways.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setCursor(Qt::PointingHandCursor);
    return list;
}
