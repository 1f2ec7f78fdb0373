// Enter on buttons and fields, Tab through a window, Esc on a page, and finding a page's first
// field.
#include "presentation/widgets/keyboard.h"

#include "presentation/widgets/focus_ring.h"
#include "presentation/widgets/navigator.h"
#include "presentation/widgets/page_keys.h"
#include "presentation/widgets/tab_order.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

namespace keyboard {

namespace {

const char* const kChrome = "pageChrome";
const char* const kLeavesPage = "leavesPage";
const char* const kFilter = "filterField";
const char* const kKeepsEnter = "keepsEnter";

// Whether a screen gave a field's Enter a meaning of its own (a search that runs, a step on).
struct SignalPeek : QObject {
    static bool isConnected(const QObject* sender, const QMetaMethod& signal) {
        bool (QObject::*connected)(const QMetaMethod&) const = &SignalPeek::isSignalConnected;
        return (sender->*connected)(signal);
    }
};

bool takesTabFocus(const QWidget* w, const QWidget* root) {
    return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(root) && !w->focusProxy();
}

bool inChrome(const QWidget* w, const QWidget* root) {
    for (const QWidget* p = w; p && p != root; p = p->parentWidget())
        if (p->property(kChrome).toBool() || p->property(kLeavesPage).toBool())
            return true;
    return false;
}

// Where Tab and Enter move: the navigator's page holding `w`, else its window.
QWidget* scopeOf(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (qobject_cast<Navigator*>(p->parentWidget()))
            return p;
        if (p->isWindow())
            return p;
    }
    return nullptr;
}

// The list an editor of `focus` is open in, or nullptr when `focus` is no cell's editor.
QAbstractItemView* viewHoldingEditor(const QWidget* focus) {
    for (QWidget* p = focus->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (auto* view = qobject_cast<QAbstractItemView*>(p))
            return view;
    return nullptr;
}

// What Enter moves on to: a field to type in or choose with, or a list; never a button or a
// container that takes the focus (a scroll area, a pager).
bool isField(const QWidget* w) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->isCheckable() && !qobject_cast<const QPushButton*>(w) &&
               !qobject_cast<const QToolButton*>(w);
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
}

// The one-line field `focus` is part of: a spin box's or a drop-down's own line counts as the box.
QWidget* oneLineField(QWidget* focus) {
    if (auto* edit = qobject_cast<QLineEdit*>(focus)) {
        QWidget* parent = edit->parentWidget();
        if (qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent))
            return parent;
        return edit;
    }
    if (qobject_cast<QAbstractSpinBox*>(focus) || qobject_cast<QComboBox*>(focus))
        return focus;
    return nullptr;
}

bool ownsEnter(const QWidget* field) {
    if (field->property(kKeepsEnter).toBool())
        return true;
    if (const auto* combo = qobject_cast<const QComboBox*>(field))
        return combo->isEditable();
    if (const auto* edit = qobject_cast<const QLineEdit*>(field))
        return edit->isReadOnly() ||
               SignalPeek::isConnected(edit, QMetaMethod::fromSignal(&QLineEdit::returnPressed));
    return false;
}

// Where `w` stands among `controls`: its own place, else that of the innermost control holding it
// (a list holding its editor, a pager holding its pages' buttons); -1 when none does.
qsizetype placeOf(const QList<QWidget*>& controls, const QWidget* w) {
    if (const qsizetype own = controls.indexOf(w); own >= 0)
        return own;
    qsizetype holder = -1;
    for (qsizetype i = 0; i < controls.size(); ++i)
        if (controls.at(i)->isAncestorOf(w))
            holder = i;
    return holder;
}

// The form `field` belongs to: the part of its page that holds the page's save with it, else the
// whole page (or dialog).
QWidget* formOf(QWidget* field, QWidget* scope, const QAbstractButton* save) {
    if (!save || !scope->isAncestorOf(save))
        return scope;
    QWidget* form = field->parentWidget();
    while (form != scope && !form->isAncestorOf(save))
        form = form->parentWidget();
    return form;
}

// Enter in a one-line field: on to the next field of its form; in the last one the key goes on to
// the dialog's default button, or presses the page's save.
bool moveOn(QWidget* field) {
    QWidget* scope = scopeOf(field);
    if (!scope || viewHoldingEditor(field) || ownsEnter(field))
        return false;
    PageKeys* keys = qobject_cast<QDialog*>(scope) ? nullptr : PageKeys::of(field);
    QAbstractButton* save = keys ? keys->saveButton() : nullptr;
    const QList<QWidget*> order = tab_order::readingOrder(formOf(field, scope, save));
    const qsizetype at = placeOf(order, field);
    if (at < 0)
        return false;
    bool saveAhead = false;
    for (qsizetype i = at + 1; i < order.size(); ++i) {
        QWidget* next = order.at(i);
        saveAhead = saveAhead || next == save;
        if (takesTabFocus(next, scope) && isField(next)) {
            next->setFocus(Qt::TabFocusReason);
            // Into a list from its search: on its first row, which the next Enter takes; a list
            // of one row is taken by this Enter, as every picker does.
            auto* view = qobject_cast<QAbstractItemView*>(next);
            if (view && view->model() && !view->currentIndex().isValid() && view->model()->rowCount() > 0)
                view->setCurrentIndex(view->model()->index(0, 0));
            if (view && view->model() && view->model()->rowCount() == 1) {
                QKeyEvent take(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QCoreApplication::sendEvent(view, &take);
            }
            return true;
        }
    }
    // The last field of the form the save closes.
    if (!saveAhead || !save->isEnabled() || !save->isVisibleTo(scope))
        return false;
    save->click();
    return true;
}

// Closes the editor of `view` that holds `focus`, keeping what it holds, as leaving the cell does.
void closeEditor(QAbstractItemView* view, QWidget* focus) {
    QWidget* editor = focus;
    while (editor->parentWidget() && editor->parentWidget() != view->viewport())
        editor = editor->parentWidget();
    if (editor->parentWidget() != view->viewport())
        return;
    QMetaObject::invokeMethod(view, "commitData", Qt::DirectConnection, Q_ARG(QWidget*, editor));
    QMetaObject::invokeMethod(view, "closeEditor", Qt::DirectConnection, Q_ARG(QWidget*, editor),
                              Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
}

// The controls Tab visits in `scope`, in reading order. A scroll area is one only while it holds
// none: then it is the way to scroll what it shows.
QList<QWidget*> tabStops(QWidget* scope) {
    QList<QWidget*> stops;
    for (QWidget* w : tab_order::readingOrder(scope))
        if (takesTabFocus(w, scope))
            stops << w;
    QList<QWidget*> kept;
    for (QWidget* w : std::as_const(stops)) {
        const bool holdsStops =
            qobject_cast<QScrollArea*>(w) &&
            std::any_of(stops.cbegin(), stops.cend(), [w](const QWidget* s) { return w->isAncestorOf(s); });
        if (!holdsStops)
            kept << w;
    }
    return kept;
}

// Tab and Shift+Tab walk the page's (or the window's) controls in reading order and come round
// at the end; a list, a grid, a text area or a cell's editor never keeps the key (the editor
// keeps what was typed as it loses the focus).
bool tabOn(QWidget* focus, const QKeyEvent* key) {
    QWidget* scope = scopeOf(focus);
    // A drop-down's open list keeps Qt's own keys.
    if (!scope || scope->window()->windowType() == Qt::Popup)
        return false;
    const QList<QWidget*> stops = tabStops(scope);
    if (stops.isEmpty())
        return false;
    const qsizetype at = placeOf(stops, focus);
    const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
    const qsizetype count = stops.size();
    const qsizetype next = at < 0 ? (back ? count - 1 : 0) : (at + (back ? count - 1 : 1)) % count;
    QWidget* target = stops.at(next);
    if (QAbstractItemView* view = viewHoldingEditor(focus))
        closeEditor(view, focus);
    target->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    for (QWidget* p = target->parentWidget(); p && p != scope; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p))
            area->ensureWidgetVisible(target);
    return true;
}

class Conventions final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish) {
            polish(watched);
            return false;
        }
        // A dialog opens ready for typing too, in its first field, whatever window was active.
        if (event->type() == QEvent::Show) {
            if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && !dialog->focusWidget())
                focusFirstField(dialog);
            return false;
        }
        if (event->type() == QEvent::FocusIn) {
            arrive(watched, static_cast<QFocusEvent*>(event)->reason());
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        // The key as it reaches the control with the focus (not as it travels up to its parents).
        if (!watched->isWidgetType())
            return false;
        auto* focus = static_cast<QWidget*>(watched);
        if (focus->window()->focusWidget() != focus)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return modifiers == Qt::NoModifier && enter(focus, key);
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier && tabOn(focus, key);
        case Qt::Key_Escape:
            return modifiers == Qt::NoModifier && escape(focus);
        default:
            return false;
        }
    }

private:
    // Tab leaves lists and text areas; the arrows move inside them.
    static void polish(QObject* watched) {
        if (auto* view = qobject_cast<QAbstractItemView*>(watched))
            view->setTabKeyNavigation(false);
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(watched))
            plain->setTabChangesFocus(true);
        else if (auto* rich = qobject_cast<QTextEdit*>(watched))
            rich->setTabChangesFocus(true);
    }

    // A field the focus is moved to (by Tab, by Enter, or by the program after a pick or a
    // refusal) holds its text selected, so that what is typed replaces it; a click places the
    // cursor where it lands, and a window made active again finds its field as it was left.
    static void arrive(QObject* watched, Qt::FocusReason reason) {
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
            reason != Qt::ShortcutFocusReason && reason != Qt::OtherFocusReason)
            return;
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            edit->selectAll();
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(watched))
            spin->selectAll();
        else if (auto* view = qobject_cast<QAbstractItemView*>(watched);
                 view && reason != Qt::OtherFocusReason)
            showCurrentRow(view);
    }

    // A list entered by Tab shows the row the arrows move from, selected: the first when it has
    // none yet, so that the first Down goes to the second.
    static void showCurrentRow(QAbstractItemView* view) {
        QAbstractItemModel* model = view->model();
        if (!model || model->rowCount(view->rootIndex()) == 0 || !view->selectionModel())
            return;
        QModelIndex current = view->currentIndex();
        if (!current.isValid())
            current = model->index(0, 0, view->rootIndex());
        if (view->selectionMode() == QAbstractItemView::NoSelection) {
            view->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
            return;
        }
        view->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect |
                                                             QItemSelectionModel::Rows);
    }

    // Qt's buttons take Space but leave Enter to a dialog's default button; outside dialogs that
    // leaves a keyboard user with a key that does nothing.
    static bool enter(QWidget* focus, const QKeyEvent* key) {
        if (auto* button = qobject_cast<QAbstractButton*>(focus)) {
            if (!button->isEnabled())
                return false;
            if (!key->isAutoRepeat())
                button->click();
            return true;
        }
        QWidget* field = oneLineField(focus);
        return field && !key->isAutoRepeat() && moveOn(field);
    }

    static bool escape(QWidget* focus) {
        // In a list's editor Esc drops the edit.
        if (viewHoldingEditor(focus))
            return false;
        PageKeys* keys = PageKeys::of(focus);
        return keys && keys->escape();
    }
};

class EnterPicks final : public QObject {
public:
    EnterPicks(QAbstractItemView* view, std::function<void(const QModelIndex&)> pick)
        : QObject(view), m_view(view), m_pick(std::move(pick)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        const QModelIndex current = m_view->currentIndex();
        if (!current.isValid() || key->isAutoRepeat())
            return false;
        m_pick(current);
        return true;
    }

private:
    QAbstractItemView* m_view;
    std::function<void(const QModelIndex&)> m_pick;
};

class ArrowsMove final : public QObject {
public:
    ArrowsMove(const QList<QWidget*>& tiles, QObject* parent) : QObject(parent) {
        for (QWidget* tile : tiles) {
            m_tiles << tile;
            tile->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        QPoint step;
        switch (key->key()) {
        case Qt::Key_Left:
            step = {-1, 0};
            break;
        case Qt::Key_Right:
            step = {1, 0};
            break;
        case Qt::Key_Up:
            step = {0, -1};
            break;
        case Qt::Key_Down:
            step = {0, 1};
            break;
        default:
            return false;
        }
        if (QWidget* next = nearest(static_cast<QWidget*>(watched), step))
            next->setFocus(Qt::TabFocusReason);
        return true;
    }

private:
    static QPoint centre(const QWidget* w) { return w->mapTo(w->window(), w->rect().center()); }

    // The nearest tile whose centre lies ahead in the arrow's direction, those in line first.
    QWidget* nearest(const QWidget* from, QPoint step) const {
        const QPoint origin = centre(from);
        QWidget* best = nullptr;
        int bestScore = 0;
        for (const QPointer<QWidget>& tile : m_tiles) {
            if (!tile || tile == from || !tile->isVisible() || !tile->isEnabled())
                continue;
            const QPoint d = centre(tile) - origin;
            const int ahead = d.x() * step.x() + d.y() * step.y();
            const int aside = std::abs(d.x() * step.y()) + std::abs(d.y() * step.x());
            if (ahead <= 0)
                continue;
            const int score = ahead + 4 * aside;
            if (!best || score < bestScore) {
                best = tile;
                bestScore = score;
            }
        }
        return best;
    }

    QList<QPointer<QWidget>> m_tiles;
};

} // namespace

void install(QApplication& app) {
    static Conventions* filter = nullptr;
    if (filter)
        return;
    filter = new Conventions(&app);
    app.installEventFilter(filter);
    focus_ring::install(app);
}

QWidget* firstField(QWidget* root) {
    if (!root)
        return nullptr;
    // The proxy while it takes input (a page locked after its posting has its search disabled).
    if (QWidget* proxy = root->focusProxy(); proxy && proxy->isEnabled() && proxy->isVisibleTo(root))
        return proxy;
    // A page of nothing but its header's actions opens on the first of them; never on the
    // control that leaves it, which the first Enter would press. A scroll area that is there only
    // to be scrolled (a dialog's long middle) is no field to open on while a control follows it.
    QWidget* anyControl = nullptr;
    QWidget* scroller = nullptr;
    for (QWidget* w : tab_order::readingOrder(root)) {
        if (!takesTabFocus(w, root))
            continue;
        if (qobject_cast<QScrollArea*>(w)) {
            if (!scroller)
                scroller = w;
            continue;
        }
        if (!inChrome(w, root))
            return w;
        if (!anyControl && !leavesPage(w))
            anyControl = w;
    }
    return anyControl ? anyControl : scroller;
}

void focusFirstField(QWidget* root) {
    if (QWidget* field = firstField(root)) {
        field->setFocus(Qt::TabFocusReason);
        // In sight, as Tab brings it: a small window may have its page scrolled elsewhere.
        for (QWidget* p = field->parentWidget(); p && p != root; p = p->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(p))
                area->ensureWidgetVisible(field);
    } else if (root)
        // Nothing to type in or press: the page itself takes the keys (its Esc among them).
        root->setFocus(Qt::OtherFocusReason);
}

void markAsChrome(QWidget* bar) {
    bar->setProperty(kChrome, true);
}

void markAsLeavingPage(QWidget* control) {
    control->setProperty(kLeavesPage, true);
}

bool leavesPage(const QWidget* control) {
    return control->property(kLeavesPage).toBool();
}

void markAsFilter(QLineEdit* edit) {
    edit->setProperty(kFilter, true);
}

bool isFilter(const QLineEdit* edit) {
    return edit->property(kFilter).toBool();
}

void keepEnter(QWidget* field) {
    field->setProperty(kKeepsEnter, true);
}

void onPick(QAbstractItemView* view, std::function<void(const QModelIndex&)> pick) {
    QObject::connect(view, &QAbstractItemView::clicked, view, pick);
    view->installEventFilter(new EnterPicks(view, std::move(pick)));
}

void moveByArrows(const QList<QWidget*>& tiles) {
    if (!tiles.isEmpty())
        new ArrowsMove(tiles, tiles.first());
}

} // namespace keyboard
