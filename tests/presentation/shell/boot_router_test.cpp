// The boot router: the spinner first, then the setup wizard or the dashboard; a failed read shows
// the error and a retry.
#include "base/errors.h"
#include "data/database_helper.h"
#include "domain/configuration_rules.h"
#include "platform/platform.h"
#include "presentation/shell/app_boot_router.h"
#include "presentation/shell/velquor_app.h"
#include "presentation/widgets/navigator.h"
#include "support/fresh_database.h"
#include "support/schema_probe.h"
#include "support/ui/dialog_answers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// The routed screen opens ready for the keys, as a page the navigator opens does: the
// dashboard's first card has the focus, never nothing (the first Tab would then start in the header).
TEST_F(BootRouterTest, TheRoutedScreenOpensWithTheFocusOnItsFirstField) {
    db().execute("INSERT INTO company_profile (company_name, phone) VALUES ('A', '1')");
    VelquorApp app;
    app.resize(1366, 768);
    app.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&app));
    auto* router = app.navigator()->findChild<AppBootRouter*>();
    ASSERT_NE(router, nullptr);
    QWidget* screen = routedScreen(*router);
    ASSERT_EQ(screen->objectName(), "dashboardScreen");
    QWidget* focus = app.focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(screen->isAncestorOf(focus));
    EXPECT_EQ(focus->objectName(), "launcherCard");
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

// A start on a book with a damaged page: the dashboard is painted, the check of the pages that
// follows finds the damage, the window shows what is wrong, and a posting is refused.
TEST_F(BootRouterTest, ADamagedBookIsSaidSoOnceCheckedAndTakesNoPosting) {
    db().execute("INSERT INTO company_profile (company_name, phone) VALUES ('A', '1')");
    for (int i = 0; i < 300; ++i)
        db().execute("INSERT INTO voucher_headers (voucher_number, voucher_date, voucher_type) VALUES (?, "
                     "'2026-12-01', 'JOURNAL')",
                     {QString::number(i)});
    reopen();
    overwriteRootPage(dbPath(), "voucher_headers");

    VelquorApp app;
    app.show();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return app.navigator()->top()->objectName() == "bootErrorPage"; }, 30000));
    auto* text = app.navigator()->top()->findChild<QLabel*>("bootErrorText");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->text().startsWith("This book is damaged: SQLite's check of its pages found \""))
        << text->text().toStdString();
    EXPECT_TRUE(
        text->text().contains("\". No posting is taken into it. No backup of the book was found in "));
    EXPECT_EQ(app.navigator()->depth(), 1);
    EXPECT_EQ(app.navigator()->top()->findChild<QPushButton*>("bootRetryButton"), nullptr);

    EXPECT_THROW(DatabaseHelper::instance().executeExpensePayment(1001, "TEA", 1001, 10.0), BookFault);
}

// A book whose version no program of ours writes is refused on the error page, as it was.
TEST_F(BootRouterTest, ABookOfAVersionThatCannotBeReadIsRefusedOnTheErrorPage) {
    db().execute("PRAGMA user_version = -1");
    reopen();
    QFile file(dbPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    AppBootRouter router;
    QWidget* page = routedScreen(router);
    EXPECT_EQ(page->objectName(), "bootErrorPage");
    auto* text = page->findChild<QLabel*>("bootErrorText");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(
        text->text().startsWith("This book cannot be read: its schema version reads -1, which no version "
                                "of Velquor writes. The book was left as it was. No backup of the book "
                                "was found in "))
        << text->text().toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    // A book this program can read but will not use is no reason to start another.
    EXPECT_TRUE(page->findChild<QPushButton*>("bootNewBookButton")->isHidden());
}

// A file that is no book at all (cut to nothing, or not a database) is never started afresh
// without a word: the page says what was found and names the newest backup, nothing is written,
// and only the operator's click sets the file aside, under a name that says so, for a new book.
TEST_F(BootRouterTest, AnUnreadableBookIsSaidAndANewOneStartsOnlyWhenAsked) {
    struct Case {
        const char* label;
        QByteArray bytes;
        QString said;
    };
    const Case cases[] = {
        {"a book of 0 bytes", QByteArray(),
         "This book's file is empty (0 bytes): it holds no book, and none was started in its place. The "
         "book was left as it was. The newest backup of the book is "},
        {"a file that is not a database", QByteArray(8192, 'x'),
         "This file is not a book of Velquor: it is not a database at all. It was left as it was. The "
         "newest backup of the book is "},
    };
    const QString folder = configuration::defaultBackupFolder(platform::paths().userDataFolder());
    db().execute("INSERT INTO company_profile (company_name, phone, backup_path) VALUES ('A', '1', ?)",
                 {folder});
    const QString backup = QDir(folder).filePath(
        DatabaseHelper::instance().backupOnClose(QDateTime(QDate(2026, 12, 14), QTime(18, 0))).value());
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        reopen();
        QFile book(dbPath());
        ASSERT_TRUE(book.open(QIODevice::WriteOnly | QIODevice::Truncate));
        book.write(c.bytes);
        book.close();
        testing_support::ui::DialogAnswers answers;

        AppBootRouter router;
        QWidget* page = routedScreen(router);
        ASSERT_EQ(page->objectName(), "bootErrorPage");
        const QString text = page->findChild<QLabel*>("bootErrorText")->text();
        EXPECT_TRUE(text.startsWith(c.said + QDir::toNativeSeparators(backup))) << text.toStdString();
        // Nothing is written while the operator reads it, nor by trying again.
        QTest::mouseClick(page->findChild<QPushButton*>("bootRetryButton"), Qt::LeftButton);
        EXPECT_EQ(routedScreen(router)->objectName(), "bootErrorPage");
        ASSERT_TRUE(book.open(QIODevice::ReadOnly));
        EXPECT_EQ(book.readAll(), c.bytes);
        book.close();

        auto* start = router.content()->findChild<QPushButton*>("bootNewBookButton");
        ASSERT_NE(start, nullptr);
        EXPECT_FALSE(start->isHidden());
        EXPECT_EQ(start->text(), "Start a New Book");
        setNow(QDateTime(QDate(2026, 12, 15), QTime(10, 30 + n++)));
        QTest::mouseClick(start, Qt::LeftButton);
        EXPECT_EQ(routedScreen(router)->objectName(), "setupScreen");
        const QString aside = QFileInfo(dbPath()).absolutePath() +
                              QStringLiteral("/quenlo_erp_unreadable_2026-12-15T10-%1-00.db").arg(29 + n);
        QFile kept(aside);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << aside.toStdString();
        EXPECT_EQ(kept.readAll(), c.bytes);
        ASSERT_TRUE(QTest::qWaitFor([&] { return answers.messagesShown().size() == 1; }, 5000));
        EXPECT_EQ(answers.messagesShown()[0].text,
                  "A new book was started. The file that could not be read as a book is kept aside at " +
                      QDir::toNativeSeparators(aside) + ".");
    }
}

// The operator is told where the copy kept before an upgrade is, over the chosen screen.
TEST_F(BootRouterTest, AnUpgradeSaysWhereTheCopyOfTheBookIsKept) {
    db().execute("INSERT INTO company_profile (company_name, phone) VALUES ('A', '1')");
    db().execute("PRAGMA user_version = 30");
    reopen();
    testing_support::ui::DialogAnswers answers;
    AppBootRouter router;
    EXPECT_EQ(routedScreen(router)->objectName(), "dashboardScreen");
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.messagesShown().size() == 1; }, 5000));
    const QString text = answers.messagesShown()[0].text;
    EXPECT_TRUE(
        text.startsWith("This book was written at schema version 30, newer than this program's 23, and is "
                        "now marked as version 23. A copy of it as it was is kept at " +
                        QFileInfo(dbPath()).absolutePath() + "/quenlo_erp_before_upgrade_from_v30_"))
        << text.toStdString();
}

} // namespace
