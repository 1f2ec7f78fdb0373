// The catalogue model and its row painter.
#include "presentation/billing/catalogue_model.h"

#include "domain/billing_cart.h"
#include "domain/money.h"
#include "domain/number_text.h"
#include "presentation/widgets/column_fit.h"
#include "presentation/widgets/theme.h"

#include <QPainter>

#include <algorithm>

// The row set is moved in. Each shown column is looked up by name once per load. A column the set
// lacks is expected as a negative index, which data() turns into an empty value.
void CatalogueModel::setProducts(sqlite::CompactRowSet products) {
    beginResetModel();
    m_products = std::move(products);
    m_columns = {.name = m_products.columnIndex("name"),
                 .itemCode = m_products.columnIndex("item_code"),
                 .price = m_products.columnIndex("selling_price"),
                 .stock = m_products.columnIndex("stock_quantity"),
                 .unit = m_products.columnIndex("unit")};
    const auto value = [this](int r, const QString& column) { return m_products.value(r, column); };
    // The search reads rows through a lambda over m_products rather than from copies, so it always
    // sees this load's rows.
    m_search.setProducts(int(m_products.size()), value);
    // After a load, whatever matches() gives for an empty query is shown. The previous query is
    // not applied again.
    m_shown = m_search.matches(QString());
    // The scan-code lookup is reset with the load, so whatever it held for the previous rows is
    // dropped.
    m_codes.reset();
    endResetModel();
}

// Every loaded row is searched, not only m_shown. Only the row found is turned into a map.
std::optional<QVariantMap> CatalogueModel::scanned(const QString& code) {
    const std::optional<int> row =
        m_codes.find(code, int(m_products.size()),
                     [this](int r, const QString& column) { return m_products.value(r, column); });
    return row ? std::optional<QVariantMap>(m_products.toMap(*row)) : std::nullopt;
}

// This is a linear scan over every loaded row: the first row with a matching id wins, and rows
// with a null id are skipped. Without an id column the result is nullopt.
std::optional<QVariantMap> CatalogueModel::productWithId(qint64 id) const {
    const qsizetype column = m_products.columnIndex("id");
    if (column < 0)
        return std::nullopt;
    for (qsizetype r = 0; r < m_products.size(); ++r)
        if (!m_products.isNull(r, column) && m_products.integer(r, column) == id)
            return m_products.toMap(r);
    return std::nullopt;
}

// There is no reset, since only the price text changes. dataChanged over the shown rows is enough
// to repaint them. With no rows shown, no signal is sent, which avoids index(-1).
void CatalogueModel::setMoneyFormat(const money::Format& format) {
    m_money = format;
    if (!m_shown.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_shown.size()) - 1));
}

void CatalogueModel::setQuery(const QString& query) {
    beginResetModel();
    // A new query replaces m_shown inside a reset, because the row count and order can change.
    m_shown = m_search.matches(query);
    endResetModel();
}

int CatalogueModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_shown.size());
}

// For example, stock 0 or below gives the danger colour, 4.5 gives the warning colour, and 10 or
// more gives the success colour.
QColor CatalogueModel::stockColour(double stock) {
    if (stock <= 0.0)
        return theme::kDanger;
    return stock < 10.0 ? theme::kWarning : theme::kSuccess;
}

QVariant CatalogueModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_shown.size())
        return {};
    // View rows map through m_shown to row-set rows. If m_shown is {4, 9}, view row 1 reads row 9.
    const qsizetype r = m_shown.at(index.row());
    const auto cell = [this, r](qsizetype column) {
        return column < 0 ? QVariant() : m_products.cell(r, column);
    };
    switch (role) {
    case Qt::DisplayRole:
    // A name cut to fit its row reads whole under the pointer.
    case Qt::ToolTipRole:
        // The display and tooltip roles both return the full name. Only the delegate elides it.
        return cell(m_columns.name).toString();
    case CodeRole:
        return cell(m_columns.itemCode).toString();
    case PriceTextRole:
        // The format's symbol is put before money::real's figure, so the price text always carries
        // the currency.
        return m_money.symbol + money::real(billing::realOf(cell(m_columns.price)), m_money);
    case StockTextRole:
        return numtext::real(billing::realOf(cell(m_columns.stock))) + QLatin1Char(' ') +
               billing::unitOf(cell(m_columns.unit));
    case StockColourRole:
        // The stock value goes through the same realOf as the badge text above, so the dot and
        // badge colour agree with the figure shown.
        return stockColour(billing::realOf(cell(m_columns.stock)));
    default:
        return {};
    }
}

void CatalogueDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    // The painter is saved and then restored at the end, so the fonts, pens and brushes set below
    // do not leak into later cells.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The row the keys stand on reads as plainly as the one under the pointer.
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, theme::kPrimaryContainer);
    else if (option.state & QStyle::State_MouseOver)
        painter->fillRect(option.rect, theme::kRowHover);
    // The row content is inset 12 px on each side. RowMeasure's 24 counts both insets.
    const QRect r = option.rect.adjusted(12, 0, -12, 0);
    const QColor stockColour = index.data(CatalogueModel::StockColourRole).value<QColor>();

    painter->setPen(Qt::NoPen);
    painter->setBrush(stockColour);
    // The stock dot has a 4.5 px radius and is centred 5 px inside the inset, so the name starts
    // at 18 px to clear it.
    painter->drawEllipse(QPointF(r.left() + 5, r.center().y() + 0.5), 4.5, 4.5);

    // The badge and the price keep their width; the name takes what is left.
    QFont badgeFont = option.font;
    badgeFont.setPointSizeF(option.font.pointSizeF() * 0.82);
    badgeFont.setBold(true);
    const QFontMetrics badgeMetrics(badgeFont);
    const QString badgeText = index.data(CatalogueModel::StockTextRole).toString();
    // The badge is the stock text plus 14 px of padding, at least 64 px wide. It sits flush with
    // the inset's right edge and is centred vertically.
    const int badgeWidth = qMax(badgeMetrics.horizontalAdvance(badgeText) + 14, 64);
    const int badgeHeight = badgeMetrics.height() + 6;
    const QRect badge(r.right() - badgeWidth, r.center().y() - badgeHeight / 2, badgeWidth, badgeHeight);
    QColor tint = stockColour;
    // The badge is filled with the stock colour at alpha 36 of 255, and its text is drawn in the
    // full colour.
    tint.setAlpha(36);
    painter->setBrush(tint);
    painter->drawRoundedRect(badge, 6, 6);
    painter->setFont(badgeFont);
    painter->setPen(stockColour);
    painter->drawText(badge, Qt::AlignCenter, badgeText);

    QFont priceFont = option.font;
    priceFont.setBold(true);
    const QFontMetrics priceMetrics(priceFont);
    // The price area is the bold price text plus 8 px, but never less than a fifth of the inset
    // width. For example, a 400 px inset gives at least 80 px.
    const int priceWidth =
        qMax(priceMetrics.horizontalAdvance(index.data(CatalogueModel::PriceTextRole).toString()) + 8,
             r.width() / 5);
    // The price box ends 12 px left of the badge, with its text right-aligned.
    const QRect priceRect(badge.left() - 12 - priceWidth, r.top(), priceWidth, r.height());
    painter->setFont(priceFont);
    painter->setPen(theme::kPrimary);
    painter->drawText(priceRect, Qt::AlignRight | Qt::AlignVCenter,
                      priceMetrics.elidedText(index.data(CatalogueModel::PriceTextRole).toString(),
                                              Qt::ElideLeft, priceRect.width()));

    const int textLeft = r.left() + 18;
    // The name and code get whatever lies between 18 px in and 10 px before the price box.
    const int textWidth = priceRect.left() - 10 - textLeft;
    QFont nameFont = option.font;
    nameFont.setBold(true);
    const QFontMetrics nameMetrics(nameFont);
    QFont codeFont = option.font;
    codeFont.setPointSizeF(option.font.pointSizeF() * 0.85);
    const QFontMetrics codeMetrics(codeFont);
    // The name and code are centred together as one block: name height, 2, then code height.
    const int block = nameMetrics.height() + 2 + codeMetrics.height();
    const QRect nameRect(textLeft, r.center().y() - block / 2, textWidth, nameMetrics.height());
    painter->setFont(nameFont);
    painter->setPen(theme::kOnSurface);
    painter->drawText(
        nameRect, Qt::AlignLeft | Qt::AlignVCenter,
        nameMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, textWidth));
    const QRect codeRect(textLeft, nameRect.bottom() + 3, textWidth, codeMetrics.height());
    painter->setFont(codeFont);
    painter->setPen(theme::kMutedText);
    painter->drawText(
        codeRect, Qt::AlignLeft | Qt::AlignVCenter,
        codeMetrics.elidedText(index.data(CatalogueModel::CodeRole).toString(), Qt::ElideRight, textWidth));

    // Each row ends with a 1 px divider along its bottom edge.
    painter->setPen(QPen(theme::kDivider, 1));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
}

namespace {

// A row's least width as paint() lays it out: the price and stock whole and enough of the name to
// read (the rest in its tooltip), in the fonts the row is painted in. A text measured once is not
// measured again: a catalogue repeats its prices, stock figures and the first words of its names.
class RowMeasure {
public:
    // The fonts must be built before the metrics. This works because m_bold and m_badge are
    // declared before m_boldMetrics and m_badgeMetrics, and members initialise in declaration
    // order.
    explicit RowMeasure(const QFont& font)
        : m_bold(boldOf(font)), m_badge(badgeOf(font)), m_boldMetrics(m_bold), m_badgeMetrics(m_badge) {}

    // The arithmetic mirrors paint(): 24 for the insets, 18 for the name offset, 10 before the
    // price, 8 of price padding, 12 before the badge, and a badge of at least 64. For example, a
    // name of 100, price of 40 and stock text of 30 give 24+18+100+10+48+12+64 = 276.
    int width(const QString& name, const QString& price, const QString& stock) {
        const int badge = qMax(advance(m_badgeWidths, m_badgeMetrics, stock) + 14, 64);
        const int priceWidth = advance(m_boldWidths, m_boldMetrics, price) + 8;
        // A name longer than kLeastDescribingCharacters is measured as that many characters plus
        // an ellipsis. The rest of the name is left to the tooltip.
        const int nameWidth = advance(m_boldWidths, m_boldMetrics,
                                      name.size() > kLeastDescribingCharacters
                                          ? name.left(kLeastDescribingCharacters) + QChar(0x2026)
                                          : name);
        return 24 + 18 + nameWidth + 10 + priceWidth + 12 + badge;
    }

private:
    static QFont boldOf(const QFont& font) {
        QFont bold = font;
        bold.setBold(true);
        return bold;
    }
    static QFont badgeOf(const QFont& font) {
        QFont badge = boldOf(font);
        badge.setPointSizeF(font.pointSizeF() * 0.82);
        return badge;
    }
    // Widths are cached per text and per font. Names and prices share m_boldWidths because both
    // are measured in the bold font.
    static int advance(QHash<QString, int>& known, const QFontMetrics& metrics, const QString& text) {
        auto found = known.constFind(text);
        if (found == known.constEnd())
            found = known.insert(text, metrics.horizontalAdvance(text));
        return *found;
    }

    QFont m_bold;
    QFont m_badge;
    QFontMetrics m_boldMetrics;
    QFontMetrics m_badgeMetrics;
    QHash<QString, int> m_boldWidths;
    QHash<QString, int> m_badgeWidths;
};

} // namespace

// Each call builds its own RowMeasure, so its cache lasts only for this one row. The height is two
// lines of the option font plus 20.
QSize CatalogueDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    RowMeasure measure(option.font);
    return {measure.width(index.data(Qt::DisplayRole).toString(),
                          index.data(CatalogueModel::PriceTextRole).toString(),
                          index.data(CatalogueModel::StockTextRole).toString()),
            QFontMetrics(option.font).height() * 2 + 20};
}

int CatalogueDelegate::leastRowsWidth(const QFont& font, const QAbstractItemModel& model, int first,
                                      int last) {
    // One RowMeasure serves the whole range, so a text repeated across rows is measured once.
    RowMeasure measure(font);
    int widest = 0;
    // The range is clamped to 0..rowCount-1 and reads column 0. An empty model or an empty range
    // returns 0.
    for (int row = std::max(first, 0); row <= std::min(last, model.rowCount() - 1); ++row) {
        const QModelIndex index = model.index(row, 0);
        widest = qMax(widest, measure.width(index.data(Qt::DisplayRole).toString(),
                                            index.data(CatalogueModel::PriceTextRole).toString(),
                                            index.data(CatalogueModel::StockTextRole).toString()));
    }
    return widest;
}
