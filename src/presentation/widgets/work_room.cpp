// The least room of a work area, measured from the view's own rows.
#include "presentation/widgets/work_room.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTableView>

namespace work_room {

namespace {

// One row's height: a table's section size, otherwise what the delegate asks for its first row
// (or for any row while there is none, which a delegate of rows of one height answers alike).
int rowHeight(const QAbstractItemView* view) {
    if (const auto* table = qobject_cast<const QTableView*>(view))
        return table->verticalHeader()->defaultSectionSize();
    const QAbstractItemModel* model = view->model();
    const QModelIndex first = model && model->rowCount() > 0 ? model->index(0, 0) : QModelIndex();
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    return view->itemDelegateForIndex(first)
               ? view->itemDelegateForIndex(first)->sizeHint(option, first).height()
               : view->sizeHintForRow(0);
}

} // namespace

int heightForRows(const QAbstractItemView* view, int rows) {
    int height = rows * qMax(1, rowHeight(view)) + 2 * view->frameWidth();
    if (const auto* table = qobject_cast<const QTableView*>(view);
        table && !table->horizontalHeader()->isHidden())
        height += table->horizontalHeader()->sizeHint().height();
    return height;
}

void keepRoomForRows(QAbstractItemView* view, int rows) {
    const auto keep = [view, rows] { view->setMinimumHeight(heightForRows(view, rows)); };
    keep();
    if (QAbstractItemModel* model = view->model()) {
        QObject::connect(model, &QAbstractItemModel::modelReset, view, keep);
        QObject::connect(model, &QAbstractItemModel::rowsInserted, view, keep);
    }
}

} // namespace work_room
