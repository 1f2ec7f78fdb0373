// The reading order of a page's controls, from its layouts.
#include "presentation/widgets/tab_order.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>

namespace tab_order {

namespace {

bool takesTab(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

// A control whose parts are its own (a list's cells and editors, a box's line); a container that
// takes the focus itself (a pager, a scroll area) still holds controls of the page.
bool isControl(const QWidget* w) {
    if (qobject_cast<const QScrollArea*>(w))
        return false;
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w);
}

// A grid's items as they stand, row by row; any other layout's in its own order.
QList<QLayoutItem*> itemsInPlace(QLayout* layout) {
    QList<QLayoutItem*> items;
    for (int i = 0; i < layout->count(); ++i)
        items << layout->itemAt(i);
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        auto place = [grid](const QLayoutItem* item) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(grid->indexOf(item), &row, &column, &rows, &columns);
            return std::pair(row, column);
        };
        std::stable_sort(items.begin(), items.end(),
                         [&](QLayoutItem* a, QLayoutItem* b) { return place(a) < place(b); });
    }
    return items;
}

void widgetsOf(QLayout* layout, QList<QWidget*>& out) {
    for (QLayoutItem* item : itemsInPlace(layout)) {
        if (QWidget* w = item->widget())
            out << w;
        else if (QLayout* inner = item->layout())
            widgetsOf(inner, out);
    }
}

// `parent`'s child widgets, those its layout places first in their places, then the rest.
QList<QWidget*> childrenInPlace(QWidget* parent) {
    QList<QWidget*> placed;
    if (QLayout* layout = parent->layout())
        widgetsOf(layout, placed);
    QList<QWidget*> children;
    for (QWidget* w : std::as_const(placed))
        if (w->parentWidget() == parent && !children.contains(w))
            children << w;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && !w->isWindow() && !children.contains(w))
            children << w;
    }
    return children;
}

void collect(QWidget* parent, QList<QWidget*>& out) {
    for (QWidget* w : childrenInPlace(parent)) {
        if (w->isWindow())
            continue;
        if (takesTab(w))
            out << w;
        if (!isControl(w))
            collect(w, out);
    }
}

} // namespace

QList<QWidget*> readingOrder(QWidget* root) {
    QList<QWidget*> order;
    if (root)
        collect(root, order);
    return order;
}

void applyReadingOrder(QWidget* root) {
    const QList<QWidget*> order = readingOrder(root);
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

} // namespace tab_order
