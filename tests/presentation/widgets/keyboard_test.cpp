// The keyboard conventions: Enter and keypad Enter press the focused button, switch or card as
// Space does; a modifier or a disabled control keeps Enter inert; a page opens with the focus in
// its first field.
#include "presentation/widgets/cards.h"
#include "presentation/widgets/navigator.h"
#include "presentation/widgets/switch.h"
#include "support/ui/screen_driver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using testing_support::ui::ScreenDriver;

namespace {

// Window holding a push button, a checkable tool button, a switch and a clickable card in one
// column. The layout reparents the four widgets to the window, so the window, declared first and
// destroyed last, deletes them and the raw pointers never own them.
struct Controls {
    QWidget window;
    QPushButton* button = new QPushButton(QStringLiteral("SAVE"));
    QToolButton* toggle = new QToolButton;
    Switch* onOff = new Switch;
    ClickableCard* card = new ClickableCard;

    Controls() {
        button->setObjectName(QStringLiteral("saveButton"));
        toggle->setObjectName(QStringLiteral("sectionToggle"));
        // Checkable, so that a press shows up as a change in its checked state.
        toggle->setCheckable(true);
        toggle->setText(QStringLiteral("MORE"));
        onOff->setObjectName(QStringLiteral("taxSwitch"));
        card->setObjectName(QStringLiteral("stationCard"));
        card->setMinimumSize(120, 60);
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : {static_cast<QWidget*>(button), static_cast<QWidget*>(toggle),
                           static_cast<QWidget*>(onOff), static_cast<QWidget*>(card)})
            layout->addWidget(w);
    }
};

TEST(KeyboardTest, EnterAndKeypadEnterPressTheFocusedControl) {
    Controls c;
    ScreenDriver driver(&c.window);
    driver.activate();
    QSignalSpy saved(c.button, &QPushButton::clicked);
    QSignalSpy opened(c.card, &ClickableCard::clicked);
    struct Key {
        const char* label;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // Key_Return is the main Enter key; the keypad's Enter arrives as Key_Enter together with
    // KeypadModifier.
    const Key keys[] = {{"Enter", Qt::Key_Return, Qt::NoModifier},
                        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier}};
    // Counts rounds. Each round presses every control once, so after round n the button has
    // clicked n times and the toggle and the switch are checked only when n is odd: the Enter
    // round checks them and the keypad round unchecks them.
    int presses = 0;
    for (const Key& k : keys) {
        SCOPED_TRACE(k.label);
        ++presses;
        // Focus is moved before each press so that the key goes to the control under test.
        c.button->setFocus();
        driver.press(k.key, k.modifiers);
        EXPECT_EQ(saved.count(), presses);

        c.toggle->setFocus();
        driver.press(k.key, k.modifiers);
        EXPECT_EQ(c.toggle->isChecked(), presses % 2 == 1);

        c.onOff->setFocus();
        driver.press(k.key, k.modifiers);
        EXPECT_EQ(c.onOff->isChecked(), presses % 2 == 1);

        c.card->setFocus();
        driver.press(k.key, k.modifiers);
        EXPECT_EQ(opened.count(), presses);
    }
    // Space still does what it did.
    c.card->setFocus();
    // After the two rounds presses is 2, so a working Space press makes the card's count 3.
    driver.press(Qt::Key_Space);
    EXPECT_EQ(opened.count(), presses + 1);
}

TEST(KeyboardTest, EnterWithAModifierOrOnADisabledButtonDoesNothing) {
    Controls c;
    ScreenDriver driver(&c.window);
    driver.activate();
    QSignalSpy saved(c.button, &QPushButton::clicked);
    c.button->setFocus();
    // Control+Return and Shift+Return must both leave the click count at zero.
    driver.press(Qt::Key_Return, Qt::ControlModifier);
    driver.press(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(saved.count(), 0);
    c.toggle->setFocus();
    c.toggle->setEnabled(false);
    // Sent to the toggle itself rather than through the focus, so the check is only that a
    // disabled control does not toggle on Return.
    QTest::keyClick(c.toggle, Qt::Key_Return);
    EXPECT_FALSE(c.toggle->isChecked());
}

// On push, the navigator should focus the first visible, enabled focusable control. The label, the
// disabled field and the hidden field all come before partyName, and the button after it, so only
// that rule picks partyName.
TEST(KeyboardTest, APageOpensWithTheFocusInItsFirstField) {
    Navigator nav;
    nav.resize(600, 400);
    nav.show();
    ScreenDriver(&nav).activate();

    // Only a visible, enabled control counts.
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Name")));
    auto* disabled = new QLineEdit;
    disabled->setEnabled(false);
    auto* hidden = new QLineEdit;
    hidden->hide();
    auto* first = new QLineEdit;
    first->setObjectName(QStringLiteral("partyName"));
    layout->addWidget(disabled);
    layout->addWidget(hidden);
    layout->addWidget(first);
    layout->addWidget(new QPushButton(QStringLiteral("SAVE")));
    nav.push(page);
    EXPECT_EQ(nav.focusWidget(), first);

    // A page that names its first control.
    auto* second = new QWidget;
    auto* secondLayout = new QVBoxLayout(second);
    auto* search = new QLineEdit;
    auto* proxy = new QPushButton(QStringLiteral("NEW"));
    secondLayout->addWidget(search);
    secondLayout->addWidget(proxy);
    // With a focus proxy the page chooses its own first control, so the button wins over the
    // search field above it.
    second->setFocusProxy(proxy);
    nav.push(second);
    EXPECT_EQ(nav.focusWidget(), proxy);

    // Back on the page below, its first field has the focus again.
    nav.pop();
    // Pop must give the focus back to the field it had on the page below, not leave it on the
    // removed page.
    EXPECT_EQ(nav.focusWidget(), first);
}

} // namespace
