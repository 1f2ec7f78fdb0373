// Enter on buttons, and finding a page's first field.
#include "presentation/widgets/keyboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

namespace keyboard {

namespace {

// Qt's buttons take Space but leave Enter to a dialog's default button; outside dialogs that
// leaves a keyboard user with a key that does nothing. One filter for the whole program.
class EnterPressesButtons final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || !button->isEnabled() || !button->hasFocus())
            return false;
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};

bool takesTabFocus(const QWidget* w, const QWidget* root) {
    return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(root) && !w->focusProxy();
}

} // namespace

void install(QApplication& app) {
    static EnterPressesButtons* filter = nullptr;
    if (filter)
        return;
    filter = new EnterPressesButtons(&app);
    app.installEventFilter(filter);
}

QWidget* firstField(QWidget* root) {
    if (!root)
        return nullptr;
    if (QWidget* proxy = root->focusProxy())
        return proxy;
    // The tab order is the window's; the page's own controls are those under `root`.
    QWidget* start = root->window();
    for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain())
        if (root->isAncestorOf(w) && takesTabFocus(w, root))
            return w;
    return nullptr;
}

void focusFirstField(QWidget* root) {
    if (QWidget* field = firstField(root))
        field->setFocus(Qt::TabFocusReason);
}

} // namespace keyboard
