// The boot router: the spinner first, then the setup wizard or the dashboard; a failed read shows
// the error and a retry.
#include "presentation/shell/app_boot_router.h"
#include "presentation/shell/velquor_app.h"
#include "presentation/widgets/navigator.h"
#include "support/fresh_database.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace testing_support;

namespace {

class BootRouterTest : public FreshDatabaseTest {};

// What the router shows once it has decided; a router that never decides fails the test.
QWidget* routedScreen(AppBootRouter& router) {
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !router.isLoading() || router.content()->objectName() == "bootErrorPage"; }, 5000))
        << "the router is still reading";
    return router.content();
}

TEST_F(BootRouterTest, FreshInstallationShowsTheSpinnerThenTheSetupWizard) {
    AppBootRouter router;
    // Nothing is read before the first frame: the navy page with its spinner shows.
    EXPECT_TRUE(router.isLoading());
    EXPECT_EQ(router.content()->objectName(), "bootPage");
    EXPECT_NE(router.content()->findChild<QWidget*>("bootSpinner"), nullptr);
    EXPECT_FALSE(QFile::exists(dbPath()));

    QWidget* screen = routedScreen(router);
    EXPECT_EQ(screen->objectName(), "setupScreen");
    EXPECT_FALSE(router.hasCompanyProfile());
    EXPECT_EQ(db().userVersion(), 23);
}

TEST_F(BootRouterTest, AnyProfileRowSendsToTheDashboard) {
    db().execute("INSERT INTO company_profile (company_name, phone) VALUES ('', '')");
    AppBootRouter router;
    QWidget* screen = routedScreen(router);
    EXPECT_EQ(screen->objectName(), "dashboardScreen");
    EXPECT_TRUE(router.hasCompanyProfile());
}

TEST_F(BootRouterTest, TheRoutedScreenIsTheOnlyPageOfTheWindow) {
    db().execute("INSERT INTO company_profile (company_name, phone) VALUES ('A', '1')");
    VelquorApp app;
    EXPECT_EQ(app.windowTitle(), "Velquor");
    EXPECT_EQ(app.navigator()->depth(), 1);
    auto* router = app.navigator()->findChild<AppBootRouter*>();
    ASSERT_NE(router, nullptr);
    EXPECT_EQ(routedScreen(*router)->objectName(), "dashboardScreen");
    EXPECT_EQ(app.navigator()->depth(), 1);
}

TEST_F(BootRouterTest, AFailedReadShowsTheErrorAndRetries) {
    // A plain file where the data folder should be: the database cannot be opened.
    const QString folder = platform::paths().userDataFolder();
    QDir(folder).removeRecursively();
    {
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    AppBootRouter router;
    QWidget* page = routedScreen(router);
    EXPECT_EQ(page->objectName(), "bootErrorPage");
    auto* text = page->findChild<QLabel*>("bootErrorText");
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->text().isEmpty());
    EXPECT_EQ(text->textFormat(), Qt::PlainText);

    QFile::remove(folder);
    auto* retry = page->findChild<QPushButton*>("bootRetryButton");
    ASSERT_NE(retry, nullptr);
    QTest::mouseClick(retry, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return router.content()->objectName() == "setupScreen"; }, 5000));
}

} // namespace
