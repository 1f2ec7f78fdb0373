// Every page the dashboard opens and every dialog they ask with, from the keyboard alone: Tab
// from the first control visits each enabled button and field once and comes round to the
// first, whatever lists, grids and text areas stand in the way; and the focus shows on every kind
// of button the stylesheet draws.
#include "presentation/dashboard/dashboard_screen.h"
#include "presentation/layout/every_page.h"
#include "presentation/layout/long_book.h"
#include "presentation/widgets/navigator.h"
#include "presentation/widgets/page_header.h"
#include "presentation/widgets/style_roles.h"
#include "support/ui/dialog_answers.h"
#include "support/ui/screen_driver.h"
#include "support/ui/tab_walk.h"

#include <QDialog>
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

class EveryDialogTabTest : public LongBookTest<Dialog> {};

TEST_P(EveryDialogTabTest, TabVisitsEveryControlOnceAndComesRound) {
    Navigator nav;
    nav.push(new DashboardScreen);
    nav.resize(kWindow);
    nav.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&nav));
    std::unique_ptr<QDialog> dialog(GetParam().make(&nav));
    ScreenDriver driver(dialog.get());
    driver.activate();
    QTest::qWait(20);
    EXPECT_EQ(tabWalkFaults(dialog.get()).join(QLatin1Char('\n')).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EveryDialogTabTest, testing::ValuesIn(layout_pages::everyDialog()),
                         [](const testing::TestParamInfo<Dialog>& info) { return nameOf(info.param.name); });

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
}

INSTANTIATE_TEST_SUITE_P(Controls, ScreenFocusRingTest,
                         testing::Values(Control{"PRODUCTS / ITEMS", "inventorySaveButton"},
                                         Control{"PRODUCTS / ITEMS", "inventoryTable"},
                                         Control{"CUSTOMERS / SUPPLIERS", "partyClearButton"},
                                         Control{"CUSTOMERS / SUPPLIERS", "partySaveButton"},
                                         Control{"SALES / INVOICE", "newButton"},
                                         Control{"SALES / INVOICE", "printButton"},
                                         Control{"RECEIPT", "settlementPartyButton"}),
                         [](const testing::TestParamInfo<Control>& info) {
                             return nameOf(info.param.screen) + "_" + nameOf(info.param.name);
                         });

} // namespace
