// The low-stock panel, its model and its row painter.
#include "presentation/dashboard/dashboard_low_stock.h"

#include "presentation/widgets/glyphs.h"
#include "presentation/widgets/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace dashboard {

namespace {

// A stock that is missing reads as nothing on hand.
double stockOf(const QVariantMap& product) {
    const QVariant stock = product.value(QStringLiteral("stock_quantity"));
    return stock.isNull() ? 0.0 : stock.toDouble();
}

} // namespace

// Builds the display strings once per product, so painting only reads them. For example, item_code
// "A12" with stock 3.6 gives "Code: A12" and "ONLY 4 LEFT", since zero decimals rounds. An empty
// code gives "Code: -", and a stock of 0 gives "OUT OF STOCK".
LowStockLine lowStockLine(const QVariantMap& product) {
    LowStockLine line;
    line.name = product.value(QStringLiteral("name")).toString().toUpper();
    const QString code = product.value(QStringLiteral("item_code")).toString();
    line.codeText = QStringLiteral("Code: ") + (code.isEmpty() ? QStringLiteral("-") : code);
    const double stock = stockOf(product);
    // Written as !(stock > 0), so zero, negative stock and NaN all count as out of stock.
    line.outOfStock = !(stock > 0);
    line.badgeText = line.outOfStock
                         ? QStringLiteral("OUT OF STOCK")
                         : QStringLiteral("ONLY ") + QString::number(stock, 'f', 0) + QStringLiteral(" LEFT");
    return line;
}

// Replaces every line under a model reset, so attached views drop their rows and re-read. m_lines
// changes only between the begin and end calls.
void LowStockModel::setProducts(const sqlite::RowSet& products) {
    beginResetModel();
    m_lines.clear();
    m_lines.reserve(products.size());
    for (const QVariantMap& product : products)
        m_lines.append(lowStockLine(product));
    endResetModel();
}

int LowStockModel::rowCount(const QModelIndex& parent) const {
    // As a flat list, only the invisible root has rows; any valid parent has none.
    return parent.isValid() ? 0 : m_lines.size();
}

QVariant LowStockModel::data(const QModelIndex& index, int role) const {
    // Invalid or out-of-range indexes get an empty QVariant instead of a read past m_lines.
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    const LowStockLine& line = m_lines.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return line.name;
    case Qt::ToolTipRole:
        return line.name + QLatin1Char('\n') + line.codeText;
    case CodeTextRole:
        return line.codeText;
    case BadgeTextRole:
        return line.badgeText;
    case OutOfStockRole:
        return line.outOfStock;
    default:
        return {};
    }
}

// Lays the row out from the right. The badge is its text width plus 16 pixels, pinned to the inset
// rect's right edge and centred vertically. The name and code then share the width from the left
// inset to 10 pixels short of the badge, each elided to fit. save and restore keep this row's pen,
// brush and font changes from leaking into the next row.
void LowStockDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The content is inset 14 pixels at the left and 12 at the right, while the hover fill and the
    // divider use the full option.rect.
    const QRect r = option.rect.adjusted(14, 0, -12, 0);
    if (option.state & QStyle::State_MouseOver)
        painter->fillRect(option.rect, theme::kRowHover);

    // The badge first: the name gets what width is left.
    QFont badgeFont = option.font;
    badgeFont.setPointSizeF(option.font.pointSizeF() * 0.8);
    badgeFont.setBold(true);
    const QString badgeText = index.data(LowStockModel::BadgeTextRole).toString();
    const bool out = index.data(LowStockModel::OutOfStockRole).toBool();
    const QFontMetrics badgeMetrics(badgeFont);
    const int badgeWidth = badgeMetrics.horizontalAdvance(badgeText) + 16;
    const int badgeHeight = badgeMetrics.height() + 6;
    const QRect badge(r.right() - badgeWidth, r.center().y() - badgeHeight / 2, badgeWidth, badgeHeight);
    painter->setPen(Qt::NoPen);
    painter->setBrush(out ? theme::kOutOfStockFill : theme::kLowStockFill);
    // A radius of half the badge height gives it round, pill-shaped ends.
    painter->drawRoundedRect(badge, badgeHeight / 2.0, badgeHeight / 2.0);
    painter->setFont(badgeFont);
    painter->setPen(out ? theme::kDanger : theme::kWarningStrong);
    painter->drawText(badge, Qt::AlignCenter, badgeText);

    // The text area starts 8 pixels below the row's top and is 16 pixels shorter than the row.
    const QRect textArea(r.left(), r.top() + 8, badge.left() - r.left() - 10, r.height() - 16);
    QFont nameFont = option.font;
    nameFont.setBold(true);
    const QFontMetrics nameMetrics(nameFont);
    painter->setFont(nameFont);
    painter->setPen(theme::kNavy);
    const QRect nameRect(textArea.left(), textArea.top(), textArea.width(), nameMetrics.height());
    painter->drawText(
        nameRect, Qt::AlignLeft | Qt::AlignVCenter,
        nameMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, nameRect.width()));
    QFont codeFont = option.font;
    codeFont.setPointSizeF(option.font.pointSizeF() * 0.85);
    const QFontMetrics codeMetrics(codeFont);
    painter->setFont(codeFont);
    painter->setPen(theme::kMutedText);
    const QRect codeRect(textArea.left(), nameRect.bottom() + 3, textArea.width(), codeMetrics.height());
    painter->drawText(codeRect, Qt::AlignLeft | Qt::AlignVCenter,
                      codeMetrics.elidedText(index.data(LowStockModel::CodeTextRole).toString(),
                                             Qt::ElideRight, codeRect.width()));

    painter->setPen(QPen(theme::kDivider, 1));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
}

// Height is two lines of the base font plus 22 pixels; a 16-pixel line gives 54. That covers the
// 8-pixel top inset, the name, the 3-pixel gap and the smaller code line. The index is ignored,
// which fits the list's uniform item sizes.
QSize LowStockDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    const QFontMetrics m(option.font);
    return {200, m.height() * 2 + 22};
}

// m_list and m_healthy are created as children of m_body. This works because members are
// initialised in declaration order and m_body is declared before them.
LowStockPanel::LowStockPanel(QWidget* parent)
    : QFrame(parent), m_model(new LowStockModel(this)), m_badge(nullptr), m_body(new QStackedWidget(this)),
      m_list(new QListView(m_body)),
      m_healthy(new QLabel(QStringLiteral("✓ All inventory stocks are healthy."), m_body)) {
    setObjectName(QStringLiteral("lowStockPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* header = new QFrame(this);
    header->setObjectName(QStringLiteral("lowStockHeader"));
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(16, 12, 14, 12);
    headerLayout->setSpacing(10);
    m_badge = new QLabel(QStringLiteral("0"), header);
    auto* warning = new QLabel(header);
    warning->setPixmap(glyphPixmap(Glyph::Warning, theme::kAmber, 20));
    auto* title = new QLabel(QStringLiteral("LOW STOCK WARNINGS"), header);
    title->setObjectName(QStringLiteral("lowStockTitle"));
    m_badge->setObjectName(QStringLiteral("lowStockBadge"));
    m_badge->setAlignment(Qt::AlignCenter);
    headerLayout->addWidget(warning);
    headerLayout->addWidget(title, 1);
    headerLayout->addWidget(m_badge);
    layout->addWidget(header);

    m_list->setObjectName(QStringLiteral("lowStockList"));
    m_list->setModel(m_model);
    // The delegate is parented to the list so it is deleted with it, since a view does not take
    // ownership of its delegate.
    m_list->setItemDelegate(new LowStockDelegate(m_list));
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    // Rows cannot be selected or focused. Mouse tracking is what delivers State_MouseOver to the
    // delegate for the hover fill.
    m_list->setMouseTracking(true);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setUniformItemSizes(true);
    m_list->setFrameShape(QFrame::NoFrame);

    m_healthy->setObjectName(QStringLiteral("lowStockHealthy"));
    m_healthy->setAlignment(Qt::AlignCenter);
    m_healthy->setWordWrap(true);

    // The healthy label is added first, so it is the page shown until setProducts picks one.
    m_body->addWidget(m_healthy);
    m_body->addWidget(m_list);
    layout->addWidget(m_body, 1);
}

// Hands the rows to the model and sets the badge to the number of rows received. An empty set
// shows the healthy line; otherwise the list is shown. The cast gives both arms of the conditional
// one common type.
void LowStockPanel::setProducts(const sqlite::RowSet& products) {
    m_model->setProducts(products);
    m_badge->setText(QString::number(products.size()));
    m_body->setCurrentWidget(products.isEmpty() ? static_cast<QWidget*>(m_healthy) : m_list);
}

} // namespace dashboard
