// Every page the dashboard opens and every dialog they ask with, from the keyboard alone: Tab
// from the first control visits each enabled button and field once and comes round to the
// first, whatever lists, grids and text areas stand in the way; a page opens on a control that
// does not leave it, Esc leaves it while nothing typed would be lost and asks first when something
// would, as its back control does; and the focus shows on every kind of button the stylesheet
// draws.
#include "presentation/dashboard/dashboard_screen.h"
#include "presentation/layout/every_page.h"
#include "presentation/layout/long_book.h"
#include "presentation/widgets/keyboard.h"
#include "presentation/widgets/navigator.h"
#include "presentation/widgets/page_header.h"
#include "presentation/widgets/page_keys.h"
#include "presentation/widgets/style_roles.h"
#include "support/ui/dialog_answers.h"
#include "support/ui/screen_driver.h"
#include "support/ui/tab_walk.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace testing_support::ui;

namespace {

using layout_book::LongBookTest;
using layout_pages::Dialog;
using layout_pages::Screen;

const QSize kWindow(1366, 768);

std::string nameOf(const char* name) {
    QString text = QString::fromLatin1(name);
    text.replace(QRegularExpression("[^A-Za-z0-9]"), QStringLiteral("_"));
    return text.toStdString();
}

// Opens `screen` in `nav` as its launcher does (over the dashboard, unless it is the dashboard),
// in an active window of the suite's size.
void openAsLaunched(Navigator& nav, QWidget* screen) {
    if (!qobject_cast<DashboardScreen*>(screen))
        nav.push(new DashboardScreen);
    nav.push(screen);
    nav.resize(kWindow);
    ScreenDriver(screen).activate();
    QTest::qWait(20);
}

class EveryPageTabTest : public LongBookTest<Screen> {};

TEST_P(EveryPageTabTest, TabVisitsEveryControlOnceAndComesRound) {
    const Screen& s = GetParam();
    Navigator nav;
    QWidget* screen = s.make();
    openAsLaunched(nav, screen);
    ScreenDriver driver(screen);
    if (qobject_cast<DashboardScreen*>(screen)) {
        // The advanced section opens from the keyboard too, and its chips join the walk.
        auto* toggle = screen->findChild<QToolButton*>("advancedSectionToggle");
        ASSERT_NE(toggle, nullptr);
        toggle->setFocus(Qt::TabFocusReason);
        driver.press(Qt::Key_Space);
        ASSERT_TRUE(toggle->isChecked());
    }
    EXPECT_EQ(tabWalkFaults(screen).join(QLatin1Char('\n')).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Pages, EveryPageTabTest, testing::ValuesIn(layout_pages::everyScreen()),
                         [](const testing::TestParamInfo<Screen>& info) { return nameOf(info.param.name); });

// The dialog made over the dashboard in `nav`, shown in an active window of the suite's size.
std::unique_ptr<QDialog> openOverDashboard(Navigator& nav, const Dialog& d) {
    nav.push(new DashboardScreen);
    nav.resize(kWindow);
    nav.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&nav));
    std::unique_ptr<QDialog> dialog(d.make(&nav));
    ScreenDriver(dialog.get()).activate();
    QTest::qWait(20);
    return dialog;
}

class EveryDialogTabTest : public LongBookTest<Dialog> {};

TEST_P(EveryDialogTabTest, TabVisitsEveryControlOnceAndComesRound) {
    Navigator nav;
    std::unique_ptr<QDialog> dialog = openOverDashboard(nav, GetParam());
    EXPECT_EQ(tabWalkFaults(dialog.get()).join(QLatin1Char('\n')).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EveryDialogTabTest, testing::ValuesIn(layout_pages::everyDialog()),
                         [](const testing::TestParamInfo<Dialog>& info) { return nameOf(info.param.name); });

// The page's control that leaves it, or nullptr.
QAbstractButton* wayBackOf(QWidget* screen) {
    for (QAbstractButton* button : screen->findChildren<QAbstractButton*>())
        if (keyboard::leavesPage(button) && button->isVisibleTo(screen) && button->isEnabled())
            return button;
    return nullptr;
}

// The first field of the page that takes typed input worth keeping (no search, no part of a
// drop-down or a spin box), or nullptr.
QLineEdit* typedFieldOf(QWidget* screen) {
    for (QLineEdit* edit : screen->findChildren<QLineEdit*>()) {
        QWidget* parent = edit->parentWidget();
        if (edit->isVisibleTo(screen) && edit->isEnabled() && !edit->isReadOnly() &&
            !keyboard::isFilter(edit) && !qobject_cast<QComboBox*>(parent) &&
            !qobject_cast<QAbstractSpinBox*>(parent))
            return edit;
    }
    return nullptr;
}

class EveryPageLeaveTest : public LongBookTest<Screen> {};

TEST_P(EveryPageLeaveTest, OpensOnAFieldAndLeavesByEscOrAsksFirst) {
    const Screen& s = GetParam();
    DialogAnswers answers;
    Navigator nav;
    QPointer<QWidget> screen = s.make();
    openAsLaunched(nav, screen);
    ScreenDriver driver(screen);
    QWidget* first = driver.focused();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(screen->isAncestorOf(first) || first == screen) << first->objectName().toStdString();
    EXPECT_FALSE(keyboard::leavesPage(first)) << first->objectName().toStdString();
    if (qobject_cast<DashboardScreen*>(screen.data()))
        return;
    QAbstractButton* back = wayBackOf(screen);
    ASSERT_NE(back, nullptr) << "no way back";

    // Nothing typed: Esc leaves at once.
    driver.press(Qt::Key_Escape);
    EXPECT_EQ(answers.confirmsAsked().size(), 0);
    ASSERT_NE(nav.top(), screen.data());

    // Something typed: Esc, and the way back pressed with Enter or Space, each ask, and staying is
    // the answer of a dismissed dialog.
    screen = s.make();
    openAsLaunched(nav, screen);
    driver = ScreenDriver(screen);
    // The counter screens' unsaved work is their cart, which their own keys guard (counter_keys.h).
    const QStringList counters = {"SALES / INVOICE", "PURCHASE INVENTORY", "QUOTATIONS"};
    if (counters.contains(QString::fromLatin1(s.name))) {
        EXPECT_EQ(PageKeys::of(screen), nullptr);
        return;
    }
    QLineEdit* field = typedFieldOf(screen);
    if (!field)
        return;
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(field, "7");
    ASSERT_TRUE(PageKeys::of(field) && PageKeys::of(field)->hasUnsavedInput())
        << field->objectName().toStdString();
    driver.press(Qt::Key_Escape);
    back = wayBackOf(screen);
    ASSERT_NE(back, nullptr);
    back->setFocus(Qt::TabFocusReason);
    driver.press(Qt::Key_Return);
    driver.press(Qt::Key_Space);
    ASSERT_EQ(answers.confirmsAsked().size(), 3) << field->objectName().toStdString();
    for (const ConfirmRequest& asked : answers.confirmsAsked()) {
        EXPECT_EQ(asked.title, QString::fromUtf8(kLeaveTitle));
        EXPECT_TRUE(asked.destructive);
    }
    EXPECT_EQ(nav.top(), screen.data());
    answers.confirmNext(true);
    field->setFocus(Qt::TabFocusReason);
    driver.press(Qt::Key_Escape);
    EXPECT_NE(nav.top(), screen.data());
}

// Every page but the set-up, which opens before there is a dashboard to go back to.
QList<Screen> pagesWithPageKeys() {
    QList<Screen> pages;
    for (const Screen& s : layout_pages::everyScreen())
        if (qstrcmp(s.name, "setup") != 0)
            pages << s;
    return pages;
}

INSTANTIATE_TEST_SUITE_P(Pages, EveryPageLeaveTest, testing::ValuesIn(pagesWithPageKeys()),
                         [](const testing::TestParamInfo<Screen>& info) { return nameOf(info.param.name); });

// A ring of the button's size: at least its outline's length of pixels changes with the focus by
// a contrast a person sees (3:1, as for a control's edge).
void expectRing(QWidget* w) {
    const int outline = w->width() + w->height();
    EXPECT_GE(focusContrastPixels(w), outline) << w->objectName().toStdString();
}

TEST(FocusRingTest, EveryButtonStyleShowsItsFocus) {
    QWidget window;
    window.resize(640, 520);
    auto* column = new QVBoxLayout(&window);
    // The header's buttons stand on navy, the others on the page's surface.
    auto* header = new PageHeader(QStringLiteral("PAGE"));
    column->addWidget(header);
    QList<QWidget*> buttons{header->addAction(QStringLiteral("headerButton"), {}, QStringLiteral("REFRESH"))};
    auto* filled = new QPushButton(QStringLiteral("SAVE"));
    filled->setObjectName(QStringLiteral("filledButton"));
    column->addWidget(filled);
    buttons << filled;
    for (StyleRole role : {StyleRole::TonalButton, StyleRole::TextButton, StyleRole::OutlinedButton,
                           StyleRole::DangerButton, StyleRole::Chip, StyleRole::DangerChip}) {
        auto* button = new QPushButton(QStringLiteral("ACTION"));
        button->setObjectName(QString::fromLatin1(styleRoleName(role)));
        setStyleRole(button, role);
        column->addWidget(button);
        buttons << button;
    }
    ScreenDriver(&window).activate();
    for (QWidget* button : buttons)
        expectRing(button);
}

// Every dialog opens with the focus on a control that shows it: a button's ring stands out of its
// fill at once, before any key is pressed.
class EveryDialogFirstFocusTest : public LongBookTest<Dialog> {};

TEST_P(EveryDialogFirstFocusTest, ShowsItsRing) {
    Navigator nav;
    std::unique_ptr<QDialog> dialog = openOverDashboard(nav, GetParam());
    QWidget* first = ScreenDriver(dialog.get()).focused();
    ASSERT_NE(first, nullptr);
    if (qobject_cast<QAbstractButton*>(first))
        expectRing(first);
    else
        EXPECT_TRUE(ScreenDriver::showsFocus(first))
            << first->metaObject()->className() << " " << first->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EveryDialogFirstFocusTest, testing::ValuesIn(layout_pages::everyDialog()),
                         [](const testing::TestParamInfo<Dialog>& info) { return nameOf(info.param.name); });

// The screens' own buttons and lists, whatever colour their sheets give them.
struct Control {
    const char* screen;
    const char* name;
};

class ScreenFocusRingTest : public LongBookTest<Control> {};

TEST_P(ScreenFocusRingTest, ShowsItsFocus) {
    const Control& c = GetParam();
    QWidget* screen = nullptr;
    for (const Screen& s : layout_pages::everyScreen())
        if (qstrcmp(s.name, c.screen) == 0)
            screen = s.make();
    ASSERT_NE(screen, nullptr);
    Navigator nav;
    openAsLaunched(nav, screen);
    ScreenDriver driver(screen);
    auto* control = driver.named<QWidget>(QString::fromLatin1(c.name));
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->isVisible());
    // What is measured is the look of the focus: a button the bill keeps greyed until it is saved
    // is looked at as it stands once pressable.
    control->setEnabled(true);
    expectRing(control);
    // A button's ring stands out of its own fill too, whatever colour the button is.
    if (qobject_cast<QAbstractButton*>(control)) {
        EXPECT_GE(focusRingAgainstFillPixels(control), control->width() + control->height()) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, ScreenFocusRingTest,
                         testing::Values(Control{"PRODUCTS / ITEMS", "inventorySaveButton"},
                                         Control{"PRODUCTS / ITEMS", "inventoryTable"},
                                         Control{"CUSTOMERS / SUPPLIERS", "partyClearButton"},
                                         Control{"CUSTOMERS / SUPPLIERS", "partySaveButton"},
                                         Control{"SALES / INVOICE", "newButton"},
                                         Control{"SALES / INVOICE", "printButton"},
                                         Control{"RECEIPT", "settlementPartyButton"},
                                         Control{"OUTSTANDING", "pageHeaderBack"},
                                         Control{"dashboard", "dashboardConfigButton"}),
                         [](const testing::TestParamInfo<Control>& info) {
                             return nameOf(info.param.screen) + "_" + nameOf(info.param.name);
                         });

} // namespace
