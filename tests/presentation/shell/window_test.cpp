// The program's window: it opens maximised, never gets smaller than the size every screen is laid
// out for, and that size leaves a small screen room for a window manager's frame.
#include "presentation/shell/velquor_app.h"
#include "presentation/widgets/navigator.h"
#include "presentation/widgets/snack_bar.h"
#include "support/fresh_database.h"

#include <QLabel>
#include <QTest>

using namespace testing_support;

namespace {

class WindowTest : public FreshDatabaseTest {};

TEST_F(WindowTest, ItOpensMaximisedAndNeverSmallerThanItsLeastSize) {
    VelquorApp app;
    EXPECT_EQ(app.minimumSize(), VelquorApp::kMinimumSize);
    app.open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.isVisible() && app.isMaximized(); }, 3000));
    app.showNormal();
    app.resize(800, 500);
    EXPECT_GE(app.width(), VelquorApp::kMinimumSize.width());
    EXPECT_GE(app.height(), VelquorApp::kMinimumSize.height());
}

// A 1024x640 screen whose window manager frames a window with a title bar and borders (openbox's
// 20 px title, 1 px sides and 5 px foot; 19 px titles elsewhere): the window fits inside the free
// area, so its foot, where a refusal of several lines is read, is on the screen.
TEST_F(WindowTest, OnA1024x640ScreenUnderAWindowFrameTheWindowAndItsMessagesStayOnTheScreen) {
    const QRect available(0, 0, 1024, 640);
    for (const QMargins frame : {QMargins(1, 20, 1, 5), QMargins(4, 19, 4, 4)}) {
        const QRect client = available.marginsRemoved(frame);
        VelquorApp app;
        app.setGeometry(client);
        app.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&app));
        EXPECT_EQ(app.size(), client.size());
        const QString refusal = QStringLiteral("BACKDATED STOCK VIOLATION!\n• Current live stock is: 4\n"
                                               "• Available stock on 18-12-2026 was only: 4.0\n"
                                               "You cannot sell 5.0 units on this date.");
        SnackBar::showMessage(app.navigator(), refusal);
        SnackBar* strip = SnackBar::of(app.navigator());
        ASSERT_NE(strip, nullptr);
        const QRect onScreen(client.topLeft() + strip->mapTo(&app, QPoint(0, 0)), strip->size());
        EXPECT_TRUE(available.contains(onScreen)) << onScreen.y() << "+" << onScreen.height();
        auto* text = strip->findChild<QLabel*>(QStringLiteral("snackBarText"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), refusal);
        EXPECT_LE(text->heightForWidth(text->width()), text->height());
    }
}

} // namespace
