// The column fit.
#include "presentation/widgets/column_fit.h"

#include <QEvent>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <algorithm>

namespace {

constexpr int kLeastCell = 80;
// A column's cells are measured over about a screenful of rows: measuring every row of a long
// list (ten thousand products, a year of stock documents) at each refit costs more than reading
// the list, and a cell past the screenful that is wider reads whole in its tooltip.
constexpr int kMeasuredRows = 40;

} // namespace

ColumnFit::ColumnFit(QTableView* view, int giving, QList<int> squeezable)
    : QObject(view), m_view(view), m_giving(giving), m_squeezable(std::move(squeezable)) {
    QHeaderView* header = view->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setStretchLastSection(false);
    header->setResizeContentsPrecision(kMeasuredRows);
    m_viewport = view->viewport();
    m_viewport->installEventFilter(this);
    watchModel();
    refit();
}

void ColumnFit::setShares(QList<double> shares) {
    m_shares = std::move(shares);
    refit();
}

void ColumnFit::claimLeastWidth(int characters) {
    m_leastCharacters = characters;
    refit();
}

int ColumnFit::leastDescribing(int c) const {
    const QAbstractItemModel* model = m_view->model();
    if (!model || m_leastCharacters <= 0)
        return 0;
    QStyleOptionViewItem option;
    option.initFrom(m_view);
    option.font = m_view->font();
    option.fontMetrics = m_view->fontMetrics();
    option.widget = m_view;
    int least = 0;
    const int rows = std::min(model->rowCount(m_view->rootIndex()), kMeasuredRows);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model->index(row, c, m_view->rootIndex());
        const QString text = index.data(Qt::DisplayRole).toString();
        const QFontMetrics metrics(index.data(Qt::FontRole).canConvert<QFont>()
                                       ? index.data(Qt::FontRole).value<QFont>()
                                       : m_view->font());
        const int whole = m_view->itemDelegateForIndex(index)->sizeHint(option, index).width();
        // A name over its codes: the name may be cut, the lines under it stay whole.
        const QStringList lines = text.split(QLatin1Char('\n'));
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        const QString& name = lines.first();
        int kept = name.size() > m_leastCharacters
                       ? metrics.horizontalAdvance(name.left(m_leastCharacters) + QChar(0x2026))
                       : metrics.horizontalAdvance(name);
        for (qsizetype i = 1; i < lines.size(); ++i)
            kept = std::max(kept, metrics.horizontalAdvance(lines.at(i)));
        // A pixel or two for the rounding of the ellipsis.
        least = std::max(least, std::min(whole, whole - widest + kept + 2));
    }
    return least;
}

void ColumnFit::watchModel() {
    QAbstractItemModel* model = m_view->model();
    if (!model)
        return;
    connect(model, &QAbstractItemModel::modelReset, this, &ColumnFit::refit, Qt::QueuedConnection);
    connect(model, &QAbstractItemModel::layoutChanged, this, &ColumnFit::refit, Qt::QueuedConnection);
    connect(model, &QAbstractItemModel::rowsInserted, this, &ColumnFit::refit, Qt::QueuedConnection);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ColumnFit::refit, Qt::QueuedConnection);
    connect(model, &QAbstractItemModel::dataChanged, this, &ColumnFit::refit, Qt::QueuedConnection);
}

bool ColumnFit::eventFilter(QObject* watched, QEvent* event) {
    // The viewport is compared as kept: while the view is being destroyed it can no longer be asked.
    if (watched == m_viewport && event->type() == QEvent::Resize)
        refit();
    return QObject::eventFilter(watched, event);
}

void ColumnFit::refit() {
    QHeaderView* header = m_view->horizontalHeader();
    const int count = header->count();
    if (m_fitting || count == 0)
        return;
    m_fitting = true;
    // The view measures its cells through its base, where the measure is public.
    const QAbstractItemView* cells = m_view;
    QList<int> head(count), want(count);
    int total = 0;
    for (int c = 0; c < count; ++c) {
        if (header->isSectionHidden(c))
            continue;
        want[c] = std::max(header->isHidden() ? 0 : header->sectionSizeHint(c), cells->sizeHintForColumn(c));
        // Without a head to keep whole, a column keeps room enough to show that it is cut.
        head[c] = header->isHidden() ? std::min(want[c], kLeastCell) : header->sectionSizeHint(c);
        if (m_leastCharacters > 0 && (c == m_giving || m_squeezable.contains(c)))
            head[c] = std::max(header->isHidden() ? 0 : header->sectionSizeHint(c), leastDescribing(c));
        total += want[c];
    }
    if (m_leastCharacters > 0) {
        int least = 2 * m_view->frameWidth();
        for (int c = 0; c < count; ++c)
            if (!header->isSectionHidden(c))
                least += c == m_giving || m_squeezable.contains(c) ? head[c] : want[c];
        if (m_view->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            least += m_view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_view);
        m_view->setMinimumWidth(least);
    }
    QList<int> width = want;
    const int room = m_view->viewport()->width();
    double shares = 0.0;
    for (const double share : m_shares)
        shares += share;
    if (m_shares.size() == count && shares > 0.0) {
        // The proportions first, every column raised to what it must have.
        total = 0;
        for (int c = 0; c < count; ++c) {
            const bool gives = c == m_giving || m_squeezable.contains(c);
            width[c] = std::max(int(room * m_shares[c] / shares), gives ? head[c] : want[c]);
            total += width[c];
        }
    }
    int over = total - room;
    // The giving column first, then the squeezable ones, each down to its head.
    QList<int> order{m_giving};
    order << m_squeezable;
    for (const int c : order) {
        if (c < 0 || c >= count || over <= 0)
            continue;
        const int give = std::min(over, width[c] - head[c]);
        width[c] -= give;
        over -= give;
    }
    // Columns the proportions made wider than they need give that back before anything is cut.
    for (int c = count - 1; c >= 0 && over > 0; --c) {
        if (header->isSectionHidden(c))
            continue;
        const int give = std::min(over, width[c] - std::max(want[c], head[c]));
        if (give > 0) {
            width[c] -= give;
            over -= give;
        }
    }
    // Room to spare goes to the giving column.
    if (over < 0 && m_giving >= 0 && m_giving < count)
        width[m_giving] -= over;
    for (int c = 0; c < count; ++c)
        if (!header->isSectionHidden(c))
            header->resizeSection(c, width[c]);
    m_fitting = false;
}
