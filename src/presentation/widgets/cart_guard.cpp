// The question before an unsaved cart is emptied.
#include "presentation/widgets/cart_guard.h"

#include "presentation/widgets/confirm_dialog.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace cart_guard {

namespace {

// Printable keys on the list go to the search instead.
class TypingToSearch final : public QObject {
public:
    TypingToSearch(QWidget* list, QLineEdit* search) : QObject(list), m_list(list), m_search(search) {
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_list || event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        const QString text = key->text();
        if (mods != Qt::NoModifier || text.isEmpty() || !text.at(0).isPrint() || text.at(0).isSpace() ||
            !m_search->isEnabled() || !m_search->isVisible())
            return false;
        if (!m_search->hasFocus())
            focusForScan(m_search);
        QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers(), text, key->isAutoRepeat());
        QCoreApplication::sendEvent(m_search, &copy);
        return true;
    }

private:
    QWidget* m_list;
    QLineEdit* m_search;
};

} // namespace

void focusForScan(QLineEdit* search) {
    search->setFocus(Qt::OtherFocusReason);
    search->selectAll();
}

void typingReaches(QWidget* list, QLineEdit* search) {
    new TypingToSearch(list, search);
}

bool mayEmpty(QWidget* page, bool unsaved) {
    if (!unsaved)
        return true;
    // Drawn as what cannot be undone, so that the default button is the one that keeps the cart.
    return ConfirmDialog::ask(page, {.title = kTitle,
                                     .text = kQuestion,
                                     .confirmText = kEmpty,
                                     .cancelText = kKeep,
                                     .destructive = true});
}

} // namespace cart_guard
