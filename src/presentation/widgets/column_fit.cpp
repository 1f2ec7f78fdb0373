// The column fit.
#include "presentation/widgets/column_fit.h"

#include <QAbstractItemDelegate>
#include <QEvent>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <algorithm>

namespace {

constexpr int kLeastCell = 80;
// The options the view paints its cells with; the view hands them out only to its own kind.
struct OptionsOf : QTableView {
    using QTableView::initViewItemOption;
};

} // namespace

// A cell whose text is longer than the bound is measured as a copy of it in this one-cell model,
// with its text cut to the bound and every other role as the view's model gives it.
class ColumnFit::CutCell {
public:
    QModelIndex of(const QModelIndex& cell, const QString& text) {
        QMap<int, QVariant> roles = cell.model()->itemData(cell);
        roles.remove(Qt::EditRole);
        roles.insert(Qt::DisplayRole, text.left(kMeasuredCharacters));
        m_model.clear();
        m_model.setRowCount(1);
        m_model.setColumnCount(1);
        const QModelIndex copy = m_model.index(0, 0);
        m_model.setItemData(copy, roles);
        return copy;
    }
    // A cell that shows `text` alone.
    QModelIndex showing(const QString& text) {
        m_model.clear();
        m_model.setRowCount(1);
        m_model.setColumnCount(1);
        const QModelIndex cell = m_model.index(0, 0);
        m_model.setData(cell, text, Qt::DisplayRole);
        return cell;
    }

private:
    QStandardItemModel m_model;
};

ColumnFit::ColumnFit(QTableView* view, int giving, QList<int> squeezable)
    : QObject(view), m_view(view), m_giving(giving), m_squeezable(std::move(squeezable)),
      m_cutCell(std::make_unique<CutCell>()) {
    QHeaderView* header = view->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setStretchLastSection(false);
    header->setResizeContentsPrecision(kMeasuredRows);
    m_viewport = view->viewport();
    m_viewport->installEventFilter(this);
    view->installEventFilter(this);
    watchModel();
    refit();
}

ColumnFit::~ColumnFit() = default;

void ColumnFit::setShares(QList<double> shares) {
    m_shares = std::move(shares);
    refit();
}

void ColumnFit::claimLeastWidth(int characters) {
    claimLeastWidth(characters, QString());
}

void ColumnFit::claimLeastWidth(int characters, const QString& sample) {
    m_leastCharacters = characters;
    m_leastSample = sample;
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
    if (!m_leastSample.isEmpty()) {
        QAbstractItemDelegate* delegate =
            m_view->itemDelegateForColumn(c) ? m_view->itemDelegateForColumn(c) : m_view->itemDelegate();
        const QModelIndex sample = m_cutCell->showing(m_leastSample.left(m_leastCharacters) + QChar(0x2026));
        // A pixel or two for the rounding of the ellipsis, as below.
        return delegate->sizeHint(option, sample).width() + 2;
    }
    int least = 0;
    for (const int row : measuredRows()) {
        const QModelIndex cell = model->index(row, c, m_view->rootIndex());
        const QString full = cell.data(Qt::DisplayRole).toString();
        // Of a long text only its measured prefix, as the cells' own widths are taken.
        const QModelIndex index = full.size() > kMeasuredCharacters ? m_cutCell->of(cell, full) : cell;
        const QString text = full.left(kMeasuredCharacters);
        const QFontMetrics metrics(index.data(Qt::FontRole).canConvert<QFont>()
                                       ? index.data(Qt::FontRole).value<QFont>()
                                       : m_view->font());
        const int whole = m_view->itemDelegateForIndex(cell)->sizeHint(option, index).width();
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
    if (model == m_model)
        return;
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (!model)
        return;
    connect(model, &QAbstractItemModel::modelReset, this, &ColumnFit::queueRefit);
    connect(model, &QAbstractItemModel::layoutChanged, this, &ColumnFit::queueRefit);
    connect(model, &QAbstractItemModel::rowsInserted, this, &ColumnFit::queueRefit);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ColumnFit::queueRefit);
    connect(model, &QAbstractItemModel::dataChanged, this, &ColumnFit::queueRefit);
}

void ColumnFit::queueRefit() {
    if (m_refitQueued)
        return;
    m_refitQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_refitQueued = false;
            refit();
        },
        Qt::QueuedConnection);
}

bool ColumnFit::eventFilter(QObject* watched, QEvent* event) {
    // The viewport is compared as kept: while the view is being destroyed it can no longer be asked.
    if (watched == m_viewport && event->type() == QEvent::Resize)
        refit();
    // A view given another model lays its items out again on a timer of its own; that timer is
    // where the fit learns of the new model. (A timer never fires while the view is destroyed.)
    if (event->type() == QEvent::Timer && watched == m_view && m_view->model() != m_model) {
        watchModel();
        queueRefit();
    }
    return QObject::eventFilter(watched, event);
}

QList<int> ColumnFit::measuredRows() const {
    const QHeaderView* rows = m_view->verticalHeader();
    const int count = m_view->model() ? m_view->model()->rowCount(m_view->rootIndex()) : 0;
    // The rows in sight first, then those next to them, below and above in turn, as the view
    // itself measures; every row while the view is not shown.
    const int top = std::max(0, rows->visualIndexAt(0));
    int bottom = rows->visualIndexAt(m_view->viewport()->height());
    if (!m_view->isVisible() || bottom == -1)
        bottom = count - 1;
    QList<int> measured;
    const auto take = [&](int visual) {
        const int logical = rows->logicalIndex(visual);
        if (!rows->isSectionHidden(logical))
            measured << logical;
        return measured.size() < kMeasuredRows;
    };
    for (int visual = top; visual <= bottom; ++visual)
        if (!take(visual))
            return measured;
    for (int above = top - 1, below = bottom + 1; above >= 0 || below < count; --above, ++below) {
        if (below < count && !take(below))
            break;
        if (above >= 0 && !take(above))
            break;
    }
    return measured;
}

int ColumnFit::cellsWidth(int column) const {
    QStyleOptionViewItem option;
    (m_view->*(&OptionsOf::initViewItemOption))(&option);
    const QAbstractItemModel* model = m_view->model();
    int widest = 0;
    for (const int row : measuredRows()) {
        const QModelIndex cell = model->index(row, column, m_view->rootIndex());
        const QVariant display = cell.data(Qt::DisplayRole);
        QModelIndex measured = cell;
        if (display.typeId() == QMetaType::QString && display.toString().size() > kMeasuredCharacters)
            measured = m_cutCell->of(cell, display.toString());
        widest = std::max(widest, m_view->itemDelegateForIndex(cell)->sizeHint(option, measured).width());
    }
    return m_view->showGrid() ? widest + 1 : widest;
}

void ColumnFit::refit() {
    watchModel();
    QHeaderView* header = m_view->horizontalHeader();
    const int count = header->count();
    if (m_fitting || count == 0)
        return;
    m_fitting = true;
    QList<int> head(count), want(count);
    int total = 0;
    for (int c = 0; c < count; ++c) {
        if (header->isSectionHidden(c))
            continue;
        want[c] = std::max(header->isHidden() ? 0 : header->sectionSizeHint(c), cellsWidth(c));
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
    Q_EMIT refitted();
}
