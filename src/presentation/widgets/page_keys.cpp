// The keys of a page.
#include "presentation/widgets/page_keys.h"

#include "presentation/widgets/confirm_dialog.h"
#include "presentation/widgets/field_message.h"
#include "presentation/widgets/keyboard.h"
#include "presentation/widgets/navigator.h"
#include "presentation/widgets/tab_order.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>

#include <utility>

namespace {

// The name of the page property that holds the page's PageKeys, read back by PageKeys::of.
const char* const kKeysProperty = "pageKeys";

bool pressable(const QAbstractButton* button, const QWidget* page) {
    // isVisibleTo(page) judges the button against the page rather than the screen, so a button
    // hidden inside the page never fires.
    return button && button->isEnabled() && button->isVisibleTo(page);
}

// Takes the first button in findChildren order that keyboard marks as leaving the page, such as
// the header's back arrow or the button from addWayBack.
QAbstractButton* backControlOf(QWidget* page) {
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>())
        if (keyboard::leavesPage(button))
            return button;
    return nullptr;
}

} // namespace

const char* const kLeaveTitle = "Leave this page?";
const char* const kLeaveText = "What is typed here is not saved and will be lost.";

// Without a PageKeys, or with nothing unsaved, leaving is allowed without a question. Otherwise
// the user's answer to the destructive LEAVE/STAY dialog decides.
bool mayLeave(QWidget* control) {
    const PageKeys* keys = PageKeys::of(control);
    if (!keys || !keys->hasUnsavedInput())
        return true;
    return ConfirmDialog::ask(control, {.title = QString::fromUtf8(kLeaveTitle),
                                        .text = QString::fromUtf8(kLeaveText),
                                        .confirmText = QStringLiteral("LEAVE"),
                                        .cancelText = QStringLiteral("STAY"),
                                        .destructive = true});
}

PageKeys* PageKeys::attach(QWidget* page, PageKeySet keys) {
    // The page is the QObject parent, so the keys are deleted with the page.
    return new PageKeys(page, std::move(keys));
}

PageKeys* PageKeys::of(const QWidget* w) {
    // Starts at `w` itself and stops after checking the first window. A dialog finds its own keys
    // but never those of the page it was opened from.
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        if (auto* keys = qobject_cast<PageKeys*>(p->property(kKeysProperty).value<QObject*>()))
            return keys;
        if (p->isWindow())
            break;
    }
    return nullptr;
}

PageKeys::PageKeys(QWidget* page, PageKeySet keys)
    : QObject(page), m_page(page), m_save(keys.save), m_back(keys.back ? keys.back : backControlOf(page)),
      m_first(keys.first), m_unsaved(std::move(keys.unsaved)) {
    page->setProperty(kKeysProperty, QVariant::fromValue<QObject*>(this));
    addShortcut(Qt::CTRL | Qt::Key_S, keys.save);
    addShortcut(Qt::CTRL | Qt::Key_N, keys.fresh);
    addShortcut(Qt::CTRL | Qt::Key_P, keys.print);
    // Connected after the page's own handlers, so it runs once the save (or NEW) has done its work.
    for (QAbstractButton* button : {keys.save, keys.fresh})
        if (button)
            connect(button, &QAbstractButton::clicked, this, &PageKeys::settleFocus);
}

// A null button adds no shortcut at all.
void PageKeys::addShortcut(QKeyCombination key, QAbstractButton* button) {
    if (!button)
        return;
    auto* shortcut = new QShortcut(QKeySequence(key), m_page);
    // Only while the focus is on this page: the pages under it in the navigator stay deaf.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    // The QPointer becomes null if the button is deleted, and pressable() then refuses the click.
    QPointer<QAbstractButton> target(button);
    connect(shortcut, &QShortcut::activated, this, [this, target] {
        if (pressable(target, m_page))
            target->click();
    });
}

bool PageKeys::hasUnsavedInput() const {
    // A custom check replaces the scan completely.
    if (m_unsaved)
        return m_unsaved();
    for (const QLineEdit* edit : m_page->findChildren<QLineEdit*>())
        if (edit->isModified() && !edit->text().isEmpty() && !edit->isReadOnly() && !keyboard::isFilter(edit))
            return true;
    for (const QPlainTextEdit* edit : m_page->findChildren<QPlainTextEdit*>())
        if (edit->document()->isModified() && !edit->document()->isEmpty() && !edit->isReadOnly())
            return true;
    return false;
}

// Returns whether Escape was used, so the caller can let the key go elsewhere when there is no
// pressable back control.
bool PageKeys::escape() {
    if (!pressable(m_back, m_page))
        return false;
    m_back->click();
    return true;
}

// The flag makes the next settleFocus, run by the save's click, leave this focus alone.
// std::exchange clears it, so only one settle is skipped.
void PageKeys::mendAt(QWidget* control) {
    m_mending = true;
    control->setFocus(Qt::OtherFocusReason);
}

void PageKeys::settleFocus() {
    if (std::exchange(m_mending, false))
        return;
    // A page the save replaced (the setup by the dashboard) leaves the focus to the page shown.
    if (!m_page->isVisible())
        return;
    // A dialog the save opened keeps the focus; the page's turn comes when it closes.
    if (QWidget* active = QApplication::activeWindow(); active && active != m_page->window())
        return;
    // A field named X is matched with the message named "XError". The first field in reading order
    // whose message shows text takes the focus: with "amountError" visible, "amount" is focused.
    QStringList inError;
    for (const FieldMessage* message : m_page->findChildren<FieldMessage*>())
        if (message->isVisibleTo(m_page) && !message->text().isEmpty())
            inError << message->objectName();
    if (!inError.isEmpty())
        for (QWidget* control : tab_order::readingOrder(m_page))
            if (inError.contains(control->objectName() + QStringLiteral("Error")) && control->isEnabled() &&
                control->isVisibleTo(m_page)) {
                control->setFocus(Qt::OtherFocusReason);
                return;
            }
    // TabFocusReason makes a line edit select its text on focus, so the first field is ready to be
    // typed over.
    if (m_first && m_first->isEnabled() && m_first->isVisibleTo(m_page))
        m_first->setFocus(Qt::TabFocusReason);
    else
        keyboard::focusFirstField(m_page);
}
