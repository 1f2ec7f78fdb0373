// Every screen the dashboard opens and the dialogs they ask with, at a small laptop's, a common
// laptop's and a desktop's window, over one book of long names, eight-digit amounts and long
// narrations: nothing cut without its tooltip, no column head cut, nothing outside the window,
// nothing scrolling sideways. With
// QUENLO_SCREENSHOT_DIR set, each view is also saved there as a PNG to be looked at.
#include "presentation/dashboard/dashboard_screen.h"
#include "presentation/layout/every_page.h"
#include "presentation/layout/long_book.h"
#include "presentation/layout/screen_states.h"
#include "presentation/widgets/navigator.h"
#include "support/fake_print_dialog.h"
#include "support/ui/dialog_answers.h"
#include "support/ui/layout_faults.h"
#include "support/ui/screenshots.h"

#include <QLayout>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace testing_support;

namespace {

using layout_book::LongBookTest;
using layout_pages::Dialog;
using layout_pages::everyDialog;
using layout_pages::everyScreen;
using layout_pages::Screen;

struct Case {
    Screen screen;
    QSize size;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.screen.name << " at " << c.size.width() << "x" << c.size.height();
}

std::string caseName(const testing::TestParamInfo<Case>& info) {
    QString name = QString::fromLatin1(info.param.screen.name);
    name.replace(QRegularExpression("[^A-Za-z0-9]"), QStringLiteral("_"));
    return QStringLiteral("%1_%2x%3")
        .arg(name, QString::number(info.param.size.width()), QString::number(info.param.size.height()))
        .toStdString();
}

// The window's least, a common laptop's window and a desktop's.
template <class CaseOf, class What> QList<CaseOf> atEverySize(const QList<What>& whats) {
    QList<CaseOf> cases;
    for (const What& what : whats)
        for (const QSize size : layout_pages::everyWindowSize())
            cases << CaseOf{what, size};
    return cases;
}

// A window asked to take the screen's size keeps it: what its screen needs more pushes it past the
// screen's edge, where nothing can be read.
void expectWithinTheScreen(const QWidget& window, const QSize& screen) {
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_LE(window.width(), screen.width()) << "needs " << window.minimumSizeHint().width();
    EXPECT_LE(window.height(), screen.height()) << "needs " << window.minimumSizeHint().height();
}

class EveryScreenLayoutTest : public LongBookTest<Case> {};

TEST_P(EveryScreenLayoutTest, ShowsEverythingItHolds) {
    const Case& c = GetParam();
    Navigator nav;
    // Every screen opens over the dashboard, as from its launcher.
    QWidget* screen = c.screen.make();
    if (!qobject_cast<DashboardScreen*>(screen))
        nav.push(new DashboardScreen);
    nav.push(screen);
    nav.resize(c.size);
    nav.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&nav));
    if (c.screen.prepare)
        c.screen.prepare(screen);
    QTest::qWait(20);
    expectWithinTheScreen(nav, c.size);
    EXPECT_EQ(testing_support::ui::layoutFaults(&nav).join(QLatin1Char('\n')).toStdString(), "");
    testing_support::ui::saveScreenshot(&nav, QString::fromStdString(caseName({c, 0})));
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryScreenLayoutTest, testing::ValuesIn(atEverySize<Case>(everyScreen())),
                         caseName);

// The states a person brings the screens to, each looked at as the screens are above and by every
// watch registered for the states.
struct StateCase {
    layout_states::ScreenState state;
    QSize size;
};

void PrintTo(const StateCase& c, std::ostream* os) {
    *os << c.state.screen << ", " << c.state.state << ", at " << c.size.width() << "x" << c.size.height();
}

std::string stateCaseName(const testing::TestParamInfo<StateCase>& info) {
    QString name = QStringLiteral("%1__%2").arg(QString::fromLatin1(info.param.state.screen),
                                                QString::fromLatin1(info.param.state.state));
    name.replace(QRegularExpression("[^A-Za-z0-9]"), QStringLiteral("_"));
    return QStringLiteral("%1_%2x%3")
        .arg(name, QString::number(info.param.size.width()), QString::number(info.param.size.height()))
        .toStdString();
}

class EveryScreenStateLayoutTest : public LongBookTest<StateCase> {};

TEST_P(EveryScreenStateLayoutTest, ShowsEverythingItHoldsInTheState) {
    const StateCase& c = GetParam();
    if (c.state.writes)
        useCopy();
    testing_support::ui::DialogAnswers answers;
    testing_support::ScopedFakePrintDialog prints;
    Navigator nav;
    QWidget* screen = c.state.make();
    nav.push(new DashboardScreen);
    nav.push(screen);
    nav.resize(c.size);
    nav.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&nav));
    QTest::qWait(20);
    const QList<layout_states::StateWatch> watches = layout_states::stateWatches();
    for (const layout_states::StateWatch& watch : watches)
        if (watch.before)
            watch.before(screen);
    c.state.reach(screen);
    QTest::qWait(20);
    expectWithinTheScreen(nav, c.size);
    QStringList faults = testing_support::ui::layoutFaults(&nav);
    for (const layout_states::StateWatch& watch : watches)
        if (watch.after)
            faults << watch.after(screen);
    EXPECT_EQ(faults.join(QLatin1Char('\n')).toStdString(), "");
    testing_support::ui::saveScreenshot(&nav, QString::fromStdString(stateCaseName({c, 0})));
}

INSTANTIATE_TEST_SUITE_P(States, EveryScreenStateLayoutTest,
                         testing::ValuesIn(atEverySize<StateCase>(layout_states::everyScreenState())),
                         stateCaseName);

// The dialogs, each over a window of the case's size, asked what the book makes them show.
struct DialogCase {
    Dialog dialog;
    QSize size;
};

void PrintTo(const DialogCase& c, std::ostream* os) {
    *os << c.dialog.name << " at " << c.size.width() << "x" << c.size.height();
}

std::string dialogCaseName(const testing::TestParamInfo<DialogCase>& info) {
    return QStringLiteral("%1_%2x%3")
        .arg(QString::fromLatin1(info.param.dialog.name), QString::number(info.param.size.width()),
             QString::number(info.param.size.height()))
        .toStdString();
}

// What showing a dialog sizes it to on a screen of `screen`: its size hint, no wider than two thirds
// of the screen, and as tall as its layout needs at that width.
void openAsOnAScreenOf(QDialog* dialog, const QSize& screen) {
    dialog->ensurePolished();
    const QSize hint =
        dialog->sizeHint().expandedTo(dialog->minimumSizeHint()).expandedTo(dialog->minimumSize());
    const int width = std::min(hint.width(), screen.width() * 2 / 3);
    const QLayout* layout = dialog->layout();
    const int height =
        layout && layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : hint.height();
    dialog->resize(width, std::min(height, screen.height() * 2 / 3));
}

class EveryDialogLayoutTest : public LongBookTest<DialogCase> {};

TEST_P(EveryDialogLayoutTest, FitsItsWindowAndShowsEverythingItHolds) {
    const DialogCase& c = GetParam();
    Navigator nav;
    nav.push(new DashboardScreen);
    nav.resize(c.size);
    nav.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&nav));
    std::unique_ptr<QDialog> dialog(c.dialog.make(&nav));
    // A dialog opens at the size it asks for once polished, as showing it does, on a screen of
    // the case's size (the offscreen screen is smaller than most of them); it may never be larger
    // than the window it opens over.
    if (!dialog->testAttribute(Qt::WA_Resized))
        openAsOnAScreenOf(dialog.get(), c.size);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QTest::qWait(20);
    EXPECT_LE(dialog->width(), c.size.width());
    EXPECT_LE(dialog->height(), c.size.height());
    // Whatever window it opens over, it fits the smallest screen it is used on.
    const QSize least = dialog->minimumSize().expandedTo(dialog->minimumSizeHint());
    EXPECT_LE(least.width(), 1024) << dialog->objectName().toStdString();
    EXPECT_LE(least.height(), 640) << dialog->objectName().toStdString();
    EXPECT_EQ(testing_support::ui::layoutFaults(dialog.get()).join(QLatin1Char('\n')).toStdString(), "");
    testing_support::ui::saveScreenshot(dialog.get(), QString::fromStdString(dialogCaseName({c, 0})));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EveryDialogLayoutTest,
                         testing::ValuesIn(atEverySize<DialogCase>(everyDialog())), dialogCaseName);

} // namespace
