// The dashboard's update check against a loopback server: which manifests offer an update and
// which write a console line, the one request per dashboard built, and the prompt that follows.
#include "platform/http.h"
#include "presentation/dashboard/dashboard_screen.h"
#include "presentation/update/update_download_modal.h"
#include "presentation/update/update_prompt_dialog.h"
#include "presentation/widgets/navigator.h"
#include "support/company_fixture.h"
#include "support/fake_process_control.h"
#include "support/fresh_database.h"
#include "support/loopback_http_server.h"
#include "support/ui/screen_driver.h"
#include "support/ui/screenshots.h"
#include "support/update_fixtures.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <optional>

using namespace testing_support;
using testing_support::ui::saveScreenshot;
using testing_support::ui::ScreenDriver;

namespace {

// Every manifest request's target is this path plus a "?t=" query, and the server answers by path.
const QString kManifestPath = QStringLiteral("/version.json");
// Each failed check writes one console line that starts with this prefix. The expected lines below
// are the prefix followed by the reason.
const QString kPrefix = QStringLiteral("Background update check bypassed or offline: ");

// The fixture points the update settings at a loopback manifest and clears both the prompt hook's
// record and the console. This way, what a test reads was produced by that test alone.
class UpdateCheckTest : public FreshDatabaseTest {
protected:
    void SetUp() override {
        FreshDatabaseTest::SetUp();
        setUpCompany();
        UpdatePromptDialog::testHook().reset();
        clearConsole();
    }
    void TearDown() override {
        // The hook is reset again so recorded asks and preset answers do not carry into the next
        // test.
        UpdatePromptDialog::testHook().reset();
        FreshDatabaseTest::TearDown();
    }
    // A dashboard whose check has been answered.
    std::unique_ptr<DashboardScreen> checkedDashboard() {
        // The dashboard is built but not shown, and this waits up to 10 s for its check to finish.
        // On a timeout the EXPECT fails but the dashboard is still returned.
        auto dash = std::make_unique<DashboardScreen>();
        EXPECT_TRUE(QTest::qWaitFor([&dash] { return !dash->isCheckingForUpdate(); }, 10000));
        return dash;
    }

    LoopbackHttpServer m_server;
    // Members initialise in declaration order, so m_server already exists when its URL is read
    // here. The 5 s stall timeout bounds a server that stops answering.
    ScopedUpdateSettings m_settings{{.manifestUrl = m_server.url(kManifestPath),
                                     .stallTimeoutMs = 5000,
                                     .allowLoopbackHttpForTests = true}};
    ScopedFakeProcessControl m_process;
};

TEST_F(UpdateCheckTest, TheManifestOffersAnUpdateOnlyWhenItNamesAnotherVersionAndAPackage) {
    struct Case {
        const char* name;
        int status;
        QByteArray body;
        QString version; // empty: nothing offered
        QString url;
        QString console; // empty: nothing written
    };
    // These cases treat 1.1.0 as the running version. Any other version is offered, including the
    // older 1.0.9, and a missing version key falls back to "1.0.0", which is then offered.
    // latest_version and patch_url win over version and url, and null values fall back to them. A
    // missing or empty address offers nothing silently. Wrongly typed values or a non-object
    // document write one console line, while 404 and 500 answers stay silent.
    const Case cases[] = {
        {"the program's own version", 200, R"({"latest_version":"1.1.0","patch_url":"http://p/a.zip"})", "",
         "", ""},
        {"a newer version", 200, R"({"latest_version":"1.2.0","patch_url":"http://p/a.zip"})", "1.2.0",
         "http://p/a.zip", ""},
        {"an older version", 200, R"({"latest_version":"1.0.9","patch_url":"http://p/a.zip"})", "1.0.9",
         "http://p/a.zip", ""},
        {"only version and url", 200, R"({"version":"2.0","url":"http://p/b.zip"})", "2.0", "http://p/b.zip",
         ""},
        {"no version key at all", 200, R"({"patch_url":"http://p/c.zip"})", "1.0.0", "http://p/c.zip", ""},
        {"null keys fall back", 200,
         R"({"latest_version":null,"version":"3.0","patch_url":null,"url":"http://p/d"})", "3.0",
         "http://p/d", ""},
        {"patch_url before url", 200,
         R"({"latest_version":"4.0","patch_url":"http://p/e","url":"http://p/f"})", "4.0", "http://p/e", ""},
        {"no address", 200, R"({"latest_version":"9.9"})", "", "", ""},
        {"an empty address", 200, R"({"latest_version":"9.9","patch_url":""})", "", "", ""},
        {"a number as version", 200, R"({"latest_version":2,"patch_url":"http://p/a.zip"})", "", "",
         kPrefix + "Exception: The manifest's latest_version is not text."},
        {"a number as address", 200, R"({"latest_version":"2.0","url":7})", "", "",
         kPrefix + "Exception: The manifest's url is not text."},
        {"no JSON object", 200, R"(["1.2.0"])", "", "",
         kPrefix + "Exception: The manifest is not a JSON object."},
        {"a 404 answer", 404, R"({"latest_version":"1.2.0","patch_url":"http://p/a.zip"})", "", "", ""},
        {"a 500 answer", 500, "broken", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The hook and console are cleared per case, so each case's dashboard is checked on its
        // own single request.
        UpdatePromptDialog::testHook().reset();
        clearConsole();
        m_server.answer(kManifestPath, {.status = c.status, .body = c.body});
        auto dash = checkedDashboard();
        const auto& asked = UpdatePromptDialog::testHook().asked();
        // An empty expected version means the prompt must not have been asked at all. Otherwise it
        // must have been asked exactly once, with that version and address.
        if (c.version.isEmpty()) {
            EXPECT_TRUE(asked.isEmpty());
        } else {
            ASSERT_EQ(asked.size(), 1);
            EXPECT_EQ(asked[0].version, c.version);
            EXPECT_EQ(asked[0].packageUrl, c.url);
        }
        EXPECT_EQ(consoleLines(), c.console.isEmpty() ? QStringList() : QStringList{c.console});
    }
}

TEST_F(UpdateCheckTest, ABodyThatIsNoJsonOrNoAnswerAtAllWritesTheConsoleLine) {
    // A body that does not parse as JSON writes a console line that starts with the shown text.
    // The parser's own detail follows it.
    m_server.answer(kManifestPath, {.body = "<html>maintenance</html>"});
    auto dash = checkedDashboard();
    ASSERT_EQ(consoleLines().size(), 1);
    EXPECT_TRUE(consoleLines()[0].startsWith(kPrefix + "Exception: The manifest is not JSON: "))
        << consoleLines()[0].toStdString();

    clearConsole();
    // Port 1 on the loopback address is expected to have no listener. These settings replace the
    // fixture's for the rest of the test, and the line must carry some reason after the prefix.
    ScopedUpdateSettings offline({.manifestUrl = "http://127.0.0.1:1/version.json", .stallTimeoutMs = 5000});
    auto another = checkedDashboard();
    ASSERT_EQ(consoleLines().size(), 1);
    EXPECT_TRUE(consoleLines()[0].startsWith(kPrefix)) << consoleLines()[0].toStdString();
    EXPECT_GT(consoleLines()[0].size(), kPrefix.size());
    EXPECT_TRUE(UpdatePromptDialog::testHook().asked().isEmpty());
}

TEST_F(UpdateCheckTest, EachDashboardBuiltAsksOnceWithTheClocksMilliseconds) {
    m_server.answer(kManifestPath, {.body = R"({"latest_version":"1.1.0"})"});
    Navigator nav;
    // The dashboard is pushed and shown, so the check runs in the normal navigation setting.
    auto* dash = new DashboardScreen;
    nav.push(dash);
    nav.show();
    ASSERT_TRUE(QTest::qWaitFor([dash] { return !dash->isCheckingForUpdate(); }, 10000));
    ASSERT_EQ(m_server.requestsFor(kManifestPath).size(), 1);
    const LoopbackRequest first = m_server.requestsFor(kManifestPath)[0];
    // The query is the fixture clock's time in milliseconds. For example, a clock one minute later
    // gives a value 60000 larger, as the second request below checks.
    EXPECT_EQ(first.target, "/version.json?t=" + QByteArray::number(m_now->toMSecsSinceEpoch()));
    // Nothing but the GET itself: no cache headers on the manifest request.
    EXPECT_FALSE(first.headers.contains("pragma"));

    // "REFRESH" and a page closing take the snapshot again, and ask nothing.
    ScreenDriver(dash).click("dashboardRefreshButton");
    // Opening a page and popping back both refresh what the dashboard shows, but neither starts
    // another check.
    dash->openScreen(new QWidget);
    nav.pop();
    EXPECT_FALSE(dash->isCheckingForUpdate()) << "no check was started";
    EXPECT_EQ(m_server.requestsFor(kManifestPath).size(), 1);

    // A dashboard built anew asks again.
    *m_now = m_now->addSecs(60);
    // Replacing the stack with a new dashboard builds one more, which makes one more request.
    nav.replaceAll(new DashboardScreen);
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_server.requestsFor(kManifestPath).size() == 2; }, 10000));
    EXPECT_EQ(m_server.requestsFor(kManifestPath)[1].target,
              "/version.json?t=" + QByteArray::number(m_now->toMSecsSinceEpoch()));
}

// The network stack is loaded by the first request: a shown dashboard paints its first screenful
// before it asks, and asks right after.
TEST_F(UpdateCheckTest, AShownDashboardAsksOnlyOnceItsFirstScreenfulIsPainted) {
    m_server.answer(kManifestPath, {.body = R"({"latest_version":"1.1.0"})"});
    Navigator nav;
    nav.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&nav));
    auto* dash = new DashboardScreen;
    nav.push(dash);
    // Right after the push, the dashboard already counts as checking, but no request is in flight
    // yet.
    EXPECT_TRUE(dash->isCheckingForUpdate()) << "the check counts from the dashboard's creation";
    EXPECT_EQ(platform::requestsInFlight(), 0) << "asked before anything was painted";

    // The filter records how many requests were in flight at the first paint of the dashboard or
    // any of its children. It returns false so every event still reaches its target.
    struct PaintWatch : QObject {
        QWidget* page = nullptr;
        std::optional<int> inFlightAtFirstPaint;
        bool eventFilter(QObject* watched, QEvent* event) override {
            // isWidgetType is checked before the static_cast, because the filter sees events for
            // every object in the application.
            if (event->type() == QEvent::Paint && !inFlightAtFirstPaint && watched->isWidgetType() &&
                (watched == page || page->isAncestorOf(static_cast<QWidget*>(watched))))
                inFlightAtFirstPaint = platform::requestsInFlight();
            return false;
        }
    } watch;
    watch.page = dash;
    qApp->installEventFilter(&watch);
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_server.requestsFor(kManifestPath).size() == 1; }, 10000));
    qApp->removeEventFilter(&watch);
    ASSERT_TRUE(watch.inFlightAtFirstPaint.has_value()) << "the dashboard was never painted";
    // Zero in flight at the first paint means the request was only sent after the dashboard had
    // painted.
    EXPECT_EQ(*watch.inFlightAtFirstPaint, 0);
    // Waiting for the check to end lets the test finish with the request answered.
    ASSERT_TRUE(QTest::qWaitFor([dash] { return !dash->isCheckingForUpdate(); }, 10000));
}

TEST_F(UpdateCheckTest, ADashboardGoneBeforeTheAnswerOffersNothing) {
    // The server sends 5 bytes and then holds the rest, so the request is still open when the
    // dashboard is destroyed at the end of the block below.
    m_server.answer(kManifestPath,
                    {.body = R"({"latest_version":"1.2.0","patch_url":"http://p/a.zip"})", .partBytes = 5});
    {
        DashboardScreen dash;
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return m_server.requestsFor(kManifestPath).size() == 1; }, 10000));
    }
    m_server.releaseHeld();
    // The orphaned request runs to its end, unheard.
    ASSERT_TRUE(QTest::qWaitFor([] { return platform::requestsInFlight() == 0; }, 10000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(UpdatePromptDialog::testHook().asked().isEmpty());
    EXPECT_TRUE(consoleLines().isEmpty());
}

TEST_F(UpdateCheckTest, ThePromptPostponesOrOpensTheDownloadOverTheTopPage) {
    // The package address points at port 1, so the download started by UPDATE NOW fails without
    // any HTTP status.
    m_server.answer(kManifestPath,
                    {.body = R"({"latest_version":"1.2.0","patch_url":"http://127.0.0.1:1/p.zip"})"});
    for (const bool updateNow : {false, true}) {
        SCOPED_TRACE(updateNow ? "UPDATE NOW" : "REJECT & POSTPONE");
        UpdatePromptDialog::testHook().reset();
        // The hook's preset answer stands in for a click on the prompt's buttons.
        UpdatePromptDialog::testHook().answerNext(updateNow);
        Navigator nav;
        auto* dash = new DashboardScreen;
        nav.push(dash);
        // A page opened before the answer arrives: the prompt and the dialog come over it.
        dash->openScreen(new QWidget);
        ASSERT_TRUE(QTest::qWaitFor([dash] { return !dash->isCheckingForUpdate(); }, 10000));
        ASSERT_EQ(UpdatePromptDialog::testHook().asked().size(), 1);
        auto* modal = nav.window()->findChild<UpdateDownloadModal*>();
        if (!updateNow) {
            EXPECT_EQ(modal, nullptr);
            continue;
        }
        ASSERT_NE(modal, nullptr);
        EXPECT_EQ(modal->patchUrl(), "http://127.0.0.1:1/p.zip");
        EXPECT_TRUE(modal->isVisible());
        // Depth 2 is the dashboard plus the page opened over it. The download modal comes over
        // that page without adding to the stack.
        EXPECT_EQ(nav.depth(), 2);
        // Nobody listens there: the dialog ends in its error state, and CLOSE WINDOW leads back.
        ASSERT_TRUE(QTest::qWaitFor([modal] { return modal->hasError(); }, 10000));
        EXPECT_FALSE(modal->errorMessage().isEmpty());
        EXPECT_FALSE(modal->errorMessage().contains("Status")) << "no answer is no status";
        // The QPointer becomes null once the modal is deleted. This is how closing it is seen, and
        // the stack must still hold both pages afterwards.
        QPointer<UpdateDownloadModal> watched(modal);
        ScreenDriver(modal).click("updateCloseButton");
        EXPECT_TRUE(QTest::qWaitFor([&watched] { return watched.isNull(); }, 5000));
        EXPECT_EQ(nav.depth(), 2);
    }
}

TEST_F(UpdateCheckTest, ThePromptSaysWhatIsOfferedAndOnlyItsButtonsCloseIt) {
    for (const bool updateNow : {false, true}) {
        // The prompt is built directly with no parent, so its texts and buttons are checked apart
        // from any dashboard.
        UpdatePromptDialog prompt(nullptr, {.version = "1.2.0", .packageUrl = "http://p/a.zip"});
        prompt.show();
        ScreenDriver driver(&prompt);
        EXPECT_EQ(driver.textOf("updatePromptTitle"), "CRITICAL PATCH UPDATE AVAILABLE");
        EXPECT_EQ(
            driver.textOf("updatePromptText"),
            "A new official patch update (v1.2.0) has been deployed to the server. Please download and apply "
            "this patch immediately to update your accounting structures, security profiles, and inventory "
            "modules.");
        EXPECT_EQ(driver.textOf("updatePostponeButton"), "REJECT & POSTPONE");
        EXPECT_EQ(driver.textOf("updateNowButton"), "UPDATE NOW");
        saveScreenshot(&prompt, "update_prompt");
        // Neither Escape nor close() hides the prompt. Only its two buttons end it, as Accepted or
        // Rejected.
        QTest::keyClick(&prompt, Qt::Key_Escape);
        prompt.close();
        EXPECT_TRUE(prompt.isVisible());
        driver.click(updateNow ? "updateNowButton" : "updatePostponeButton");
        EXPECT_FALSE(prompt.isVisible());
        EXPECT_EQ(prompt.result(), updateNow ? QDialog::Accepted : QDialog::Rejected);
    }
}

} // namespace
