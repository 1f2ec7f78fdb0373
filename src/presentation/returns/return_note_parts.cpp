// The return note panels' shared parts.
#include "presentation/returns/return_note_parts.h"

#include "presentation/widgets/page_chrome.h"

#include <QLabel>
#include <QListView>

// Returns the same pointer, so it can wrap a `new QLabel` in place. For example, the property
// "returnCaption" makes the QLabel[returnCaption="true"] rule apply.
QLabel* flaggedLabel(QLabel* label, const char* property) {
    label->setProperty(property, true);
    return label;
}

QListView* returnListView(const QString& name, QAbstractItemModel* model, QAbstractItemDelegate* delegate) {
    auto* view = new QListView;
    view->setObjectName(name);
    // The returnList flag gives it the stylesheet's transparent, borderless look. Mouse tracking
    // lets the delegate see hover moves with no button held.
    view->setProperty("returnList", true);
    view->setModel(model);
    view->setItemDelegate(delegate);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setMouseTracking(true);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setFrameShape(QFrame::NoFrame);
    return view;
}

QLabel* returnPrompt(const QString& name, const QString& text) {
    QLabel* label = noteLabel(name, text);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}
