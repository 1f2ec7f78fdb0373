// The screen driver.
#include "support/ui/screen_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace testing_support::ui {

// False when there is no root; any descendant with that object name counts, shown or not.
bool ScreenDriver::has(const QString& name) const {
    return m_root && m_root->findChild<QWidget*>(name);
}

QString ScreenDriver::textOf(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return QString(button->text()).replace(QStringLiteral("&&"), QStringLiteral("&"));
    if (auto* line = qobject_cast<const QLineEdit*>(w))
        return line->text();
    if (auto* multi = qobject_cast<const QPlainTextEdit*>(w))
        return multi->toPlainText();
    if (auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->currentText();
    return QString();
}

QString ScreenDriver::textOf(const QString& name) const {
    return textOf(named(name));
}

// Visibility is judged against the root, so text is found even before the window is shown; the
// first exact match in findChildren order wins.
QWidget* ScreenDriver::showing(const QString& text) const {
    if (!m_root)
        return nullptr;
    for (QWidget* w : m_root->findChildren<QWidget*>())
        if (w->isVisibleTo(m_root) && textOf(w) == text)
            return w;
    return nullptr;
}

bool ScreenDriver::isShown(const QString& name) const {
    const QWidget* w = named(name);
    // Unlike showing(), this also needs the root itself visible, so nothing counts as shown in a
    // hidden window.
    return w && w->isVisibleTo(m_root) && m_root->isVisible();
}

QWidget* ScreenDriver::find(const QString& nameOrText) const {
    // A name is tried first and is returned even when its widget is hidden; only a failed text
    // search records a failure.
    if (QWidget* byName = m_root ? m_root->findChild<QWidget*>(nameOrText) : nullptr)
        return byName;
    QWidget* byText = showing(nameOrText);
    EXPECT_NE(byText, nullptr) << "nothing named or showing " << nameOrText.toStdString();
    return byText;
}

void ScreenDriver::click(QWidget* w) {
    // A failed ASSERT returns from this helper only; the calling test goes on with the fatal
    // failure recorded.
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString() << " is hidden";
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

void ScreenDriver::click(const QString& nameOrText) const {
    click(find(nameOrText));
}

void ScreenDriver::type(const QString& name, const QString& text) const {
    QWidget* w = named(name);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible()) << name.toStdString() << " is hidden";
    // Ctrl+A then Delete clears what the field held, so the typed text replaces it rather than
    // joining it.
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Delete);
    QTest::keyClicks(w, text);
    ASSERT_EQ(textOf(w), text) << name.toStdString();
}

void ScreenDriver::choose(const QString& comboName, const QString& entry) const {
    auto* combo = named<QComboBox>(comboName);
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(combo->isVisible()) << comboName.toStdString() << " is hidden";
    const int index = combo->findText(entry);
    ASSERT_GE(index, 0) << entry.toStdString();
    // The entry is reached by keys as the operator would reach it: for index 3, Home and then
    // three Downs.
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    ASSERT_EQ(combo->currentText(), entry);
}

QWidget* ScreenDriver::focused() const {
    return m_root ? m_root->window()->focusWidget() : nullptr;
}

void ScreenDriver::press(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
    QWidget* target = focused();
    ASSERT_NE(target, nullptr) << "nothing has the focus";
    QTest::keyClick(target, key, modifiers);
}

void ScreenDriver::activate() const {
    QWidget* window = m_root->window();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

} // namespace testing_support::ui

namespace testing_support::ui {

QList<QWidget*> ScreenDriver::tabStops(int limit) const {
    QList<QWidget*> stops;
    // From the first control of the root in the window's tab order, so that every stop is seen
    // before Tab wraps (where it wraps to is the platform's choice).
    QWidget* window = m_root->window();
    QWidget* first = nullptr;
    // The walk goes once round the focus chain, from the window back to it. It takes the first
    // descendant of the root that is enabled, visible and reachable by Tab.
    for (QWidget* w = window->nextInFocusChain(); w != window && !first; w = w->nextInFocusChain())
        if (m_root->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled())
            first = w;
    if (!first)
        return stops;
    first->setFocus(Qt::TabFocusReason);
    stops << first;
    // Only the first stop must lie under the root; later stops follow wherever Tab takes the
    // focus.
    for (int i = 0; i < limit; ++i) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        QWidget* next = focused();
        // Reaching a stop already seen means Tab wrapped, so each stop is listed once and there
        // are at most limit + 1 in all.
        if (!next || stops.contains(next))
            break;
        stops << next;
    }
    return stops;
}

// The widget is grabbed with focus and without it, and any pixel difference counts as showing
// focus; the focus is given back afterwards.
bool ScreenDriver::showsFocus(QWidget* w) {
    w->setFocus(Qt::TabFocusReason);
    const QImage focused = w->grab().toImage();
    w->clearFocus();
    const QImage unfocused = w->grab().toImage();
    w->setFocus(Qt::TabFocusReason);
    return focused != unfocused;
}

} // namespace testing_support::ui
