// The statement views' table.
#include "presentation/widgets/statement_table.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QResizeEvent>
#include <QStyledItemDelegate>

namespace {

// Pixels between a cell's text and each of its side edges.
constexpr int kTextInset = 10;

// Paints the cell's fill over the whole cell and its text inset from both edges, so that texts
// keep clear of the cell edges and the amounts of the view's right edge.
class PaddedTextDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        // `initStyleOption` fills in the text, font, alignment and palette from the model's roles.
        initStyleOption(&opt, index);
        const QString text = opt.text;
        // With the text cleared, the style paints only the cell's fill and state; the text is
        // drawn inset below.
        opt.text.clear();
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        const QRect area = opt.rect.adjusted(kTextInset, 0, -kTextInset, 0);
        painter->save();
        painter->setFont(opt.font);
        // `initStyleOption` puts the model's foreground colour, when it has one, into the
        // palette's Text role, so that colour is the one used here.
        painter->setPen(opt.palette.color(QPalette::Text));
        painter->drawText(area, int(opt.displayAlignment),
                          opt.fontMetrics.elidedText(text, Qt::ElideRight, area.width()));
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Widened by both insets, so a column sized to its contents still shows the whole text.
        return QStyledItemDelegate::sizeHint(option, index) + QSize(2 * kTextInset, 0);
    }
};

} // namespace

StatementTable::StatementTable(const QString& objectName, QList<double> shares, QWidget* parent)
    : QTableView(parent), m_shares(std::move(shares)) {
    setObjectName(objectName);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setShowGrid(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    // No horizontal scroll bar: `applyWidths` fits the columns to the viewport's width.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(34);
    // Fixed sections, so the only column widths are those that `applyWidths` sets.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    setItemDelegate(new PaddedTextDelegate(this));
}

void StatementTable::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    if (model)
        connect(model, &QAbstractItemModel::modelReset, this, &StatementTable::applySpans);
    applySpans();
    applyWidths();
}

void StatementTable::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    // The column shares are spread over the new viewport width.
    applyWidths();
}

void StatementTable::applySpans() {
    // Spans are cleared first, so a row that no longer spans loses its old span.
    clearSpans();
    const QAbstractItemModel* lines = model();
    if (!lines)
        return;
    for (int row = 0; row < lines->rowCount(); ++row)
        if (const int span = lines->index(row, 0).data(kSpanRole).toInt(); span > 1)
            setSpan(row, 0, 1, span);
}

void StatementTable::applyWidths() {
    double total = 0.0;
    for (double s : m_shares)
        total += s;
    const int width = viewport()->width();
    // With no positive share, or before the viewport has a width, the columns keep their widths.
    if (total <= 0.0 || width <= 0)
        return;
    int used = 0;
    for (int c = 0; c < m_shares.size(); ++c) {
        // The last column takes what rounding leaves, so the columns fill the row exactly.
        const int w = c + 1 == m_shares.size() ? width - used : int(width * m_shares[c] / total);
        setColumnWidth(c, w);
        used += w;
    }
}
