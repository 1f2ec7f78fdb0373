// The channel list of the daily sales report: its model, its painter and its view.
#include "presentation/registers/daily_sales_report_list.h"

#include "presentation/widgets/glyphs.h"
#include "presentation/widgets/monospace_font.h"
#include "presentation/widgets/theme.h"

#include <QPainter>

using daily_sales::Channel;

namespace {

// A title row is 52 pixels but its bar only 38, drawn at the row's bottom, so the 14 pixels above
// the bar separate one channel from the last.
constexpr int kTitleHeight = 52; // the bar and the gap above it
constexpr int kBarHeight = 38;
constexpr int kDocumentHeight = 56;
constexpr int kNoticeHeight = 38;
// The horizontal margin of every row's content, also used as the gap between a left and a right
// text.
constexpr int kInset = 12;

} // namespace

QColor channelColour(Channel channel) {
    switch (channel) {
    case Channel::Cash:
        return theme::kAccentGreen;
    case Channel::Bank:
        return theme::kAccentBlue;
    case Channel::Credit:
        return theme::kAccentOrange;
    }
    // Reached only by a Channel outside the three cases, such as one cast from a stray int; it
    // falls back to green.
    return theme::kAccentGreen;
}

// The model is reset rather than changed row by row, since the flat layout is rebuilt from
// scratch.
void DailySalesListModel::setReport(const daily_sales::ChannelSplit& split, const money::Format& format) {
    beginResetModel();
    m_split = split;
    m_money = format;
    m_entries.clear();
    // Entries follow kChannels in order, each title followed by its documents or a single notice:
    // with cash holding 2 documents, bank none and credit 1, the rows are cash title, cash 0, cash
    // 1, bank title, bank notice, credit title, credit 0, seven in all.
    for (Channel channel : daily_sales::kChannels) {
        m_entries.append({Kind::SectionTitle, channel});
        const qsizetype count = m_split.rows(channel).size();
        if (count == 0)
            m_entries.append({Kind::EmptyNotice, channel});
        // A document entry keeps only its position in the channel's list, so it is read back
        // through m_split, which must stay the list it indexes.
        for (qsizetype i = 0; i < count; ++i)
            m_entries.append({Kind::Document, channel, i});
    }
    endResetModel();
}

void DailySalesListModel::setSelected(const std::optional<QVariantMap>& selected) {
    m_selected = selected;
    // Every row is flagged for SelectedRole alone, since the old and new selection can sit
    // anywhere; an empty list is skipped because index(-1) would be invalid.
    if (!m_entries.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_entries.size()) - 1), {SelectedRole});
}

// Only Document entries hold a real position; data and documentAt check the kind before calling
// this.
const QVariantMap& DailySalesListModel::documentOf(const Entry& entry) const {
    return m_split.rows(entry.channel).at(entry.document);
}

std::optional<QVariantMap> DailySalesListModel::documentAt(int row) const {
    if (row < 0 || row >= m_entries.size() || m_entries.at(row).kind != Kind::Document)
        return std::nullopt;
    // The map is copied out, so the result outlives a later setReport.
    return documentOf(m_entries.at(row));
}

int DailySalesListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant DailySalesListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const Entry& entry = m_entries.at(index.row());
    // Kind and channel are answered for every row first, since the delegate reads them to choose
    // how to paint and size it.
    if (role == KindRole)
        return int(entry.kind);
    if (role == ChannelRole)
        return int(entry.channel);
    switch (entry.kind) {
    case Kind::SectionTitle:
        // The title text carries the channel's document count; paintTitle drops its first word and
        // draws the pictogram in its place.
        if (role == Qt::DisplayRole)
            return daily_sales::sectionTitle(entry.channel, int(m_split.rows(entry.channel).size()));
        if (role == TotalTextRole)
            return daily_sales::sectionTotal(m_money, m_split.total(entry.channel));
        return {};
    case Kind::EmptyNotice:
        return role == Qt::DisplayRole ? QVariant(daily_sales::kEmptyChannelNotice) : QVariant();
    case Kind::Document:
        break;
    }
    const QVariantMap& row = documentOf(entry);
    switch (role) {
    case Qt::DisplayRole:
        return daily_sales::rowNumber(row.value(QStringLiteral("voucher_number")));
    case PartyTextRole:
        return daily_sales::rowParty(row.value(QStringLiteral("party_name")));
    case Qt::ToolTipRole: // the row cuts a long number or party short
        return daily_sales::rowNumber(row.value(QStringLiteral("voucher_number"))) + QLatin1Char('\n') +
               daily_sales::rowParty(row.value(QStringLiteral("party_name")));
    case AmountTextRole:
        // The raw total_amount is first turned into an amount by amountOf, then formatted with the
        // company's money format.
        return daily_sales::amountText(m_money,
                                       daily_sales::amountOf(row.value(QStringLiteral("total_amount"))));
    case DayTextRole:
        return daily_sales::rowDay(row.value(QStringLiteral("voucher_date")));
    case SelectedRole:
        return daily_sales::isSelected(m_selected, row);
    default:
        return {};
    }
}

namespace {

// The channel's pictogram, drawn on the 24-unit grid of the shared glyphs: a banknote, a bank,
// a card. The title's own emoji is painted as this, since not every machine has a font with it.
QPixmap channelPictogram(Channel channel, const QColor& hue, int size) {
    // Each shape is outlined with a 1.8 pen in the channel's hue: a note with a coin at its
    // centre, a roof over four pillars and a base, a card with a filled stripe and a short line.
    return glyphCanvas(size, [channel, hue](QPainter& p) {
        p.setPen(QPen(hue, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        switch (channel) {
        case Channel::Cash:
            p.drawRoundedRect(QRectF(2.5, 6, 19, 12), 2, 2);
            p.drawEllipse(QPointF(12, 12), 2.8, 2.8);
            break;
        case Channel::Bank:
            p.drawPolygon(QPolygonF({QPointF(3, 9), QPointF(12, 3.5), QPointF(21, 9)}));
            for (const qreal x : {6.0, 10.0, 14.0, 18.0})
                p.drawLine(QPointF(x, 11.5), QPointF(x, 17.5));
            p.drawLine(QPointF(3, 20.5), QPointF(21, 20.5));
            break;
        case Channel::Credit:
            p.drawRoundedRect(QRectF(2.5, 5, 19, 14), 2, 2);
            p.fillRect(QRectF(2.5, 8.5, 19, 2.5), hue);
            p.drawLine(QPointF(6, 15.5), QPointF(11, 15.5));
            break;
        }
    });
}

void paintTitle(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index, Channel channel) {
    const QColor hue = channelColour(channel);
    // The bar fills the row's bottom 38 pixels: for a row from y 0 to 51, bottom() is 51 and the
    // bar starts at 51 - 38 + 1 = 14.
    const QRect bar(option.rect.left(), option.rect.bottom() - kBarHeight + 1, option.rect.width(),
                    kBarHeight);
    QColor fill = hue;
    // An alpha of 28 out of 255 leaves only a faint tint of the channel colour behind the text.
    fill.setAlpha(28);
    p->setPen(Qt::NoPen);
    p->setBrush(fill);
    p->drawRoundedRect(bar, 8, 8);
    QFont bold = option.font;
    bold.setBold(true);
    p->setFont(bold);
    const QRect text = bar.adjusted(kInset, 0, -kInset, 0);
    const QString total = index.data(DailySalesListModel::TotalTextRole).toString();
    // The total is measured before drawing so the title can stop kInset short of it.
    const int totalWidth = QFontMetrics(bold).horizontalAdvance(total);
    p->setPen(theme::kOnSurface);
    p->drawText(text, Qt::AlignRight | Qt::AlignVCenter, total);
    const int side = QFontMetrics(bold).height();
    // The pictogram is a square as tall as the bold font, at the text area's left and centred on
    // the bar's middle.
    p->drawPixmap(text.left(), text.center().y() - side / 2, channelPictogram(channel, hue, side));
    p->setPen(hue);
    const QRect title = text.adjusted(side + 8, 0, -totalWidth - kInset, 0);
    // section(' ', 1) keeps everything from the second word on: a title "A B C" draws as "B C".
    const QString words = index.data().toString().section(QLatin1Char(' '), 1);
    p->drawText(title, Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(bold).elidedText(words, Qt::ElideRight, title.width()));
}

void paintDocument(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) {
    const bool selected = index.data(DailySalesListModel::SelectedRole).toBool();
    // The selected fill wins over hover, so a hovered selected row keeps its selection colour.
    if (selected)
        p->fillRect(option.rect, theme::kSelectedRow);
    else if (option.state & QStyle::State_MouseOver)
        p->fillRect(option.rect, theme::kRowHover);
    const QRect r = option.rect.adjusted(kInset, 8, -kInset, -8);
    // The content is the row less kInset at the sides and 8 pixels above and below, then halved: a
    // 56-pixel row leaves 40, two lines of 20.
    const int half = r.height() / 2;
    const QRect top(r.left(), r.top(), r.width(), half), bottom(r.left(), r.top() + half, r.width(), half);

    const QColor strong = selected ? theme::kAccentBlue : theme::kOnSurface;
    QFont amountFont = option.font;
    amountFont.setBold(true);
    const QString amount = index.data(DailySalesListModel::AmountTextRole).toString();
    const int amountWidth = QFontMetrics(amountFont).horizontalAdvance(amount);
    p->setFont(amountFont);
    p->setPen(strong);
    p->drawText(top, Qt::AlignRight | Qt::AlignVCenter, amount);

    QFont small = option.font;
    small.setPointSizeF(option.font.pointSizeF() * 0.85);
    const QFontMetrics smallMetrics(small);
    const QString day = index.data(DailySalesListModel::DayTextRole).toString();
    const int dayWidth = smallMetrics.horizontalAdvance(day);
    p->setFont(small);
    p->setPen(theme::kMutedText);
    p->drawText(bottom, Qt::AlignRight | Qt::AlignVCenter, day);
    // The party stops kInset short of the day's measured width and is elided to what is left; the
    // number above is cut the same way against the amount.
    const QRect party = bottom.adjusted(0, 0, -dayWidth - kInset, 0);
    p->drawText(party, Qt::AlignLeft | Qt::AlignVCenter,
                smallMetrics.elidedText(index.data(DailySalesListModel::PartyTextRole).toString(),
                                        Qt::ElideRight, party.width()));

    const QFont number = monospaceFont(option.font.pointSizeF(), true);
    const QRect numberRect = top.adjusted(0, 0, -amountWidth - kInset, 0);
    p->setFont(number);
    p->setPen(strong);
    p->drawText(numberRect, Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(number).elidedText(index.data().toString(), Qt::ElideRight, numberRect.width()));

    p->setPen(QPen(theme::kDivider, 1));
    // A one-pixel divider along the row's bottom edge separates documents.
    p->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
}

void paintNotice(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) {
    QFont italic = option.font;
    italic.setItalic(true);
    p->setFont(italic);
    p->setPen(theme::kMutedText);
    const QRect r = option.rect.adjusted(kInset, 0, -kInset, 0);
    p->drawText(r, Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(italic).elidedText(index.data().toString(), Qt::ElideRight, r.width()));
}

} // namespace

void DailySalesListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    // save() and restore() keep each row's font, pen, brush and render hints from leaking into the
    // next.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const auto kind = DailySalesListModel::Kind(index.data(DailySalesListModel::KindRole).toInt());
    const auto channel = Channel(index.data(DailySalesListModel::ChannelRole).toInt());
    // The base class's paint is never called, so this delegate draws the whole row, background
    // included.
    switch (kind) {
    case DailySalesListModel::Kind::SectionTitle:
        paintTitle(painter, option, index, channel);
        break;
    case DailySalesListModel::Kind::Document:
        paintDocument(painter, option, index);
        break;
    case DailySalesListModel::Kind::EmptyNotice:
        paintNotice(painter, option, index);
        break;
    }
    painter->restore();
}

QSize DailySalesListDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    switch (DailySalesListModel::Kind(index.data(DailySalesListModel::KindRole).toInt())) {
    case DailySalesListModel::Kind::SectionTitle:
        return {320, kTitleHeight};
    case DailySalesListModel::Kind::Document:
        return {320, kDocumentHeight};
    case DailySalesListModel::Kind::EmptyNotice:
        break;
    }
    return {320, kNoticeHeight};
}

DailySalesList::DailySalesList(QWidget* parent) : QListView(parent), m_model(new DailySalesListModel(this)) {
    setObjectName(QStringLiteral("dailySalesList"));
    setModel(m_model);
    setItemDelegate(new DailySalesListDelegate(this));
    // No view selection: the highlighted document comes from the model's SelectedRole, set through
    // setSelected.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Mouse tracking lets the view see moves without a pressed button, which is what gives the
    // delegate State_MouseOver for hover.
    setMouseTracking(true);
    // Rows are 52, 56 or 38 pixels high, so scrolling goes by pixel rather than by item.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setFrameShape(QFrame::NoFrame);
    // A click picks a document; so does Enter on the current row.
    const auto pick = [this](const QModelIndex& index) {
        // documentAt gives nothing for title and notice rows, so clicking or activating them emits
        // nothing.
        if (const std::optional<QVariantMap> document = m_model->documentAt(index.row()))
            Q_EMIT documentClicked(*document);
    };
    connect(this, &QListView::clicked, this, pick);
    // activated also fires on Enter for the current row.
    connect(this, &QListView::activated, this, pick);
}
