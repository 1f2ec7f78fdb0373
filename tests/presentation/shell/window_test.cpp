// The program's window: it opens maximised, and never gets smaller than the size every screen is
// laid out for.
#include "presentation/shell/velquor_app.h"
#include "support/fresh_database.h"

#include <QTest>

using namespace testing_support;

namespace {

class WindowTest : public FreshDatabaseTest {};

TEST_F(WindowTest, ItOpensMaximisedAndNeverSmallerThan1024x640) {
    VelquorApp app;
    EXPECT_EQ(app.minimumSize(), QSize(1024, 640));
    app.open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.isVisible() && app.isMaximized(); }, 3000));
    app.showNormal();
    app.resize(800, 500);
    EXPECT_GE(app.width(), 1024);
    EXPECT_GE(app.height(), 640);
}

} // namespace
