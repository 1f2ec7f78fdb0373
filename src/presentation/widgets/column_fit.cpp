// The column fit.
#include "presentation/widgets/column_fit.h"

#include <QEvent>
#include <QHeaderView>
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
    view->installEventFilter(this);
    watchModel();
    refit();
}

void ColumnFit::setShares(QList<double> shares) {
    m_shares = std::move(shares);
    refit();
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

void ColumnFit::refit() {
    watchModel();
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
        total += want[c];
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
    // Room to spare goes to the giving column.
    if (over < 0 && m_giving >= 0 && m_giving < count)
        width[m_giving] -= over;
    for (int c = 0; c < count; ++c)
        if (!header->isSectionHidden(c))
            header->resizeSection(c, width[c]);
    m_fitting = false;
    Q_EMIT refitted();
}
