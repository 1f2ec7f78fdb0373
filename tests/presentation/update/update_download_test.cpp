// The download dialog against a loopback server: its states and texts while a package streams
// in, with and without a declared length; every failure (status, dropped connection, stall, each
// way the signature can fail, too little disk, an address that is not https, a package replaced
// after its check, a patch step that returns) in its error box, with nothing left behind; and the
// whole way from a signed package to the worker that places it, for an install folder with an
// awkward name.
#include "platform/disk_space.h"
#include "platform/http.h"
#include "presentation/update/update_download_modal.h"
#include "support/fake_process_control.h"
#include "support/fakes.h"
#include "support/loopback_http_server.h"
#include "support/ui/screen_driver.h"
#include "support/ui/screenshots.h"
#include "support/update_fixtures.h"
#include "update/package_file.h"
#include "update/patch_download.h"
#include "update/patch_updater_helper.h"
#include "update/update_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>

using namespace testing_support;
using testing_support::ui::saveScreenshot;
using testing_support::ui::ScreenDriver;

namespace {

// A short stall timeout lets the stalled-server case fail quickly. The expected text for that case
// is built from the same value.
constexpr int kStallMs = 400;

// Each test gets a temporary install folder holding an old executable script, old data and a
// settings file. A console recorder and a signed-zip package come with it. The package's script
// writes "started" next to itself and the old one writes "old", so the file's content shows which
// program was started.
class UpdateDownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        useInstallFolder(m_dir.filePath("install"));
        platform::setConsole(std::make_unique<RecordingConsole>(m_lines));
        // The package holds an executable script, a lib folder, and a 50 KiB data file of 'n'
        // bytes that replaces the old "old data".
        m_package = buildZip({{.name = "quenlo",
                               .data = "#!/bin/sh\necho started > \"$(dirname \"$0\")/started\"\n",
                               .mode = 0755},
                              {.name = "lib", .kind = ZipEntry::Kind::Folder, .mode = 0755},
                              {.name = "lib/data.txt", .data = QByteArray(50 * 1024, 'n')}});
    }
    void TearDown() override {
        // Held answers are released so no connection is left blocked, and the disk reader, paths
        // and console are reset to their defaults.
        platform::setFreeDiskSpaceReader({});
        m_server.releaseHeld();
        platform::setPaths(nullptr);
        platform::setConsole(nullptr);
    }
    void useInstallFolder(const QString& folder) {
        m_install = folder;
        // writeBytes is expected to create the missing folders. The old program is made
        // owner-executable so it can be the file the worker replaces.
        ASSERT_TRUE(
            writeBytes(m_install + "/quenlo", "#!/bin/sh\necho old > \"$(dirname \"$0\")/started\"\n"));
        QFile::setPermissions(m_install + "/quenlo",
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        ASSERT_TRUE(writeBytes(m_install + "/lib/data.txt", "old data"));
        ASSERT_TRUE(writeBytes(m_install + "/settings.ini", "kept"));
        // The temporary folder's root and the executable's path are given as the install paths.
        platform::setPaths(std::make_unique<InstallPaths>(m_dir.path(), m_install + "/quenlo"));
    }
    // The package and its signature at /pkg.zip and /pkg.zip.sig.
    void servePackage(LoopbackAnswer answer, const QByteArray& signature) {
        m_server.answer("/pkg.zip", std::move(answer));
        m_server.answer("/pkg.zip.sig", {.body = signature});
    }
    // The signature is made with the test publisher, whose public key is placed in the fixture's
    // settings, so it checks as valid.
    void serveSignedPackage() { servePackage({.body = m_package}, m_publisher.sign(m_package)); }
    UpdateDownloadModal* open() {
        // m_modal is a QPointer, so it turns null when the modal deletes itself on close. The
        // close checks rely on that.
        m_modal = UpdateDownloadModal::present(&m_host, m_server.url("/pkg.zip"));
        return m_modal;
    }
    bool waitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, 10000); }
    bool waitForError() {
        // m_modal is checked first because the modal may already have been deleted.
        return waitFor([this] { return m_modal && m_modal->hasError(); });
    }
    // Lists every path under the patch folder. An empty list means no package, signature,
    // extraction or script was left behind.
    QStringList patchFolderContents() const { return everythingUnder(PatchUpdateEngine::patchFolder()); }

    QTemporaryDir m_dir;
    QString m_install;
    // The recording console appends to this shared list, and the tests read it afterwards.
    std::shared_ptr<QStringList> m_lines = std::make_shared<QStringList>();
    LoopbackHttpServer m_server;
    TestPublisher m_publisher;
    ScopedUpdateSettings m_settings{{.publicKeyBase64 = m_publisher.publicKeyBase64(),
                                     .stallTimeoutMs = kStallMs,
                                     .allowLoopbackHttpForTests = true}};
    // Process starts and exit calls are recorded in the fake's log instead of really happening.
    // The tests read the detached starts, waits and exit codes from it.
    ScopedFakeProcessControl m_process;
    QByteArray m_package;
    QWidget m_host;
    QPointer<UpdateDownloadModal> m_modal;
};

QString shown(UpdateDownloadModal* modal, const char* name) {
    return ScreenDriver(modal).textOf(QLatin1String(name));
}

TEST_F(UpdateDownloadTest, APackageWithALengthFillsTheBarThenIsVerifiedAndHandedOver) {
    // A package left by an earlier attempt is gone before the new one is asked for.
    ASSERT_TRUE(writeBytes(PatchUpdateEngine::packagePath(), "stale package"));
    // The server sends a quarter of the body and holds the rest. Progress then stops at exactly
    // part/size; for a 60000-byte package that is 15000/60000 = 0.25.
    const qint64 part = m_package.size() / 4;
    servePackage({.body = m_package, .partBytes = part}, m_publisher.sign(m_package));

    UpdateDownloadModal* modal = open();
    EXPECT_FALSE(QFileInfo::exists(PatchUpdateEngine::packagePath()));
    EXPECT_EQ(shown(modal, "updateModalTitle"), "AUTOMATED SYSTEM PATCH DEPLOYER");
    EXPECT_EQ(shown(modal, "updateStatusMessage"), "Connecting to patch remote deployment server...");
    EXPECT_EQ(shown(modal, "updatePercent"), "0.0% COMPLETED");
    // A maximum of 0 makes the bar indeterminate until the declared length is known.
    EXPECT_EQ(ScreenDriver(modal).named<QProgressBar>("updateProgressBar")->maximum(), 0);
    EXPECT_EQ(modal->width(), 440);

    ASSERT_TRUE(waitFor([modal] { return modal->progress() > 0; }));
    EXPECT_DOUBLE_EQ(modal->progress(), double(part) / double(m_package.size()));
    EXPECT_EQ(shown(modal, "updateStatusMessage"), "Downloading patch binaries package payload...");
    EXPECT_EQ(shown(modal, "updatePercent"), UpdateDownloadModal::percentText(modal->progress()));
    EXPECT_NE(shown(modal, "updatePercent"), "0.0% COMPLETED");
    EXPECT_GT(ScreenDriver(modal).named<QProgressBar>("updateProgressBar")->maximum(), 0);
    saveScreenshot(modal, "update_downloading");
    // Both cache headers went with the package request.
    const LoopbackRequest request = m_server.requestsFor("/pkg.zip").value(0);
    // Unlike the manifest request, the package request carries both no-cache headers.
    EXPECT_EQ(request.headers.value("cache-control"), "no-cache, no-store, must-revalidate");
    EXPECT_EQ(request.headers.value("pragma"), "no-cache");

    m_server.releaseHeld();
    ASSERT_TRUE(waitFor([modal] { return modal->statusMessage() == UpdateDownloadModal::kVerified; }));
    EXPECT_EQ(shown(modal, "updateStatusMessage"),
              "Verification complete! Transitioning execution thread control...");
    EXPECT_EQ(shown(modal, "updatePercent"), "100.0% COMPLETED");
    saveScreenshot(modal, "update_verified");
    EXPECT_EQ(readBytes(PatchUpdateEngine::packagePath()), m_package);
    EXPECT_EQ(m_server.requestsFor("/pkg.zip.sig").size(), 1);
    // The patch step comes a moment later.
    EXPECT_TRUE(m_process.log().exitCodes.isEmpty());
    ASSERT_TRUE(waitFor([this] { return !m_process.log().exitCodes.isEmpty(); }));
    EXPECT_EQ(m_process.log().exitCodes, QList<int>{0});
    EXPECT_EQ(m_process.log().detached.size(), 1);
    EXPECT_FALSE(modal->hasError());
}

TEST_F(UpdateDownloadTest, WithoutALengthTheBarStaysIndeterminateUntilTheEnd) {
    // Without a declared length, the bar stays indeterminate and the percentage stays at 0.0 until
    // the last byte. Only then does it jump to 100.
    servePackage({.body = m_package, .declareLength = false, .partBytes = m_package.size() / 2},
                 m_publisher.sign(m_package));
    UpdateDownloadModal* modal = open();
    saveScreenshot(modal, "update_connecting");
    ASSERT_TRUE(waitFor([modal] { return modal->statusMessage() == UpdateDownloadModal::kDownloading; }));
    // The short wait lets any pending progress update land before the texts are read.
    QTest::qWait(50);
    EXPECT_EQ(shown(modal, "updatePercent"), "0.0% COMPLETED");
    EXPECT_EQ(ScreenDriver(modal).named<QProgressBar>("updateProgressBar")->maximum(), 0);
    m_server.releaseHeld();
    ASSERT_TRUE(waitFor([modal] { return modal->statusMessage() == UpdateDownloadModal::kVerified; }));
    EXPECT_EQ(shown(modal, "updatePercent"), "100.0% COMPLETED");
    EXPECT_EQ(readBytes(PatchUpdateEngine::packagePath()), m_package);
}

TEST_F(UpdateDownloadTest, EveryFailureEndsInTheErrorBoxLeavesNothingAndCloseWindowLeadsBack) {
    const TestPublisher stranger;
    QByteArray changed = m_package;
    // Flipping bit 0x20 of one byte a third of the way in keeps the length but changes the
    // content, so the signature no longer matches.
    changed[changed.size() / 3] = char(changed[changed.size() / 3] ^ 0x20);
    const QString badSignature = PatchDownload::kVerificationFailed;
    constexpr qint64 kMiB = 1024 * 1024;
    // A 3 MiB body against 66 MiB of reported free space and a 64 MiB margin. With a declared
    // length, 3 + 64 = 67 MiB is needed, which is over 66. Without one, the body fails once it
    // grows past 66 - 64 = 2 MiB.
    const QByteArray large(3 * kMiB, 'p');
    const QString notHttps = QStringLiteral("The patch package address is not a secure https address: ");
    struct Case {
        const char* name;
        LoopbackAnswer package;
        std::optional<QByteArray> signature; // none: no ".sig" on the server
        QString message;                     // empty: any reason
        QString key = QString();             // empty: the publisher's; "-": none
        qint64 freeSpace = -1;               // -1: the real disk's
        QString url = QString();             // empty: the loopback server's package
        bool loopbackHttp = true;
    };
    const Case cases[] = {
        {"the package answers 404",
         {.status = 404, .body = "no"},
         m_publisher.sign(m_package),
         "Server returned invalid response state: Status 404"},
        {"the connection drops mid-body",
         {.body = m_package, .partBytes = 100, .dropAfterPart = true},
         m_publisher.sign(m_package),
         ""},
        {"the server stalls",
         {.body = m_package, .partBytes = 100},
         m_publisher.sign(m_package),
         platform::stallMessage(kStallMs)},
        {"one byte of the package changed", {.body = changed}, m_publisher.sign(m_package), badSignature},
        {"signed with another key", {.body = m_package}, stranger.sign(m_package), badSignature},
        {"no signature beside it", {.body = m_package}, std::nullopt, badSignature},
        {"a signature of 63 bytes", {.body = m_package}, m_publisher.sign(m_package).left(63), badSignature},
        {"no key built in", {.body = m_package}, m_publisher.sign(m_package), badSignature, "-"},
        {"a declared length beyond the free space less the margin",
         {.body = large},
         m_publisher.sign(large),
         "Not enough free disk space for the patch package: 67.0 MiB needed (3.0 MiB for the package and "
         "64.0 MiB kept free), 66.0 MiB free.",
         "",
         66 * kMiB},
        {"no declared length, growing beyond the free space less the margin",
         {.body = large, .declareLength = false},
         m_publisher.sign(large),
         "Not enough free disk space for the patch package: more than 66.0 MiB needed (over 2.0 MiB for the "
         "package and 64.0 MiB kept free), 66.0 MiB free.",
         "",
         66 * kMiB},
        {"a disk with less free space than the margin",
         {.body = m_package},
         m_publisher.sign(m_package),
         "",
         "",
         10 * kMiB},
        {"a plain http address",
         {.body = m_package},
         m_publisher.sign(m_package),
         notHttps + m_server.url("/pkg.zip"),
         "",
         -1,
         "",
         false},
        {"a file address",
         {.body = m_package},
         m_publisher.sign(m_package),
         notHttps + "file:///etc/hostname",
         "",
         -1,
         "file:///etc/hostname"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Held answers from the previous case are released, and the process log is emptied so each
        // case's checks see only its own calls.
        m_server.releaseHeld();
        m_process.log() = ProcessLog{};
        // These settings override the fixture's for the case. A key of "-" leaves the public key
        // empty, and loopbackHttp false refuses the loopback http address.
        ScopedUpdateSettings settings(
            {.publicKeyBase64 = c.key == "-" ? QString() : m_publisher.publicKeyBase64(),
             .stallTimeoutMs = kStallMs,
             .allowLoopbackHttpForTests = c.loopbackHttp});
        // An empty reader means the real disk is read. Otherwise every path reports the case's
        // fixed free byte count.
        platform::setFreeDiskSpaceReader(c.freeSpace < 0
                                             ? platform::FreeDiskSpaceReader()
                                             : [free = c.freeSpace](const QString&) { return free; });
        m_server.answer("/pkg.zip", c.package);
        if (c.signature)
            m_server.answer("/pkg.zip.sig", {.body = *c.signature});
        else
            m_server.answer("/pkg.zip.sig", {.status = 404, .body = "none"});
        // The request count taken here shows whether a refused address sent anything to the
        // server.
        const qsizetype requestsBefore = m_server.requests().size();

        // An empty url uses the loopback package address. The file address case is given its own
        // url instead.
        m_modal = UpdateDownloadModal::present(&m_host, c.url.isEmpty() ? m_server.url("/pkg.zip") : c.url);
        UpdateDownloadModal* modal = m_modal;
        ASSERT_TRUE(waitForError());
        if (c.message.isEmpty())
            EXPECT_FALSE(modal->errorMessage().isEmpty());
        else
            EXPECT_EQ(modal->errorMessage(), c.message);
        EXPECT_TRUE(ScreenDriver(modal).isShown("updateErrorBox"));
        EXPECT_FALSE(ScreenDriver(modal).isShown("updateProgressBar"));
        EXPECT_EQ(shown(modal, "updateErrorTitle"), "PATCHING SYSTEM EXCEPTION FAULT");
        EXPECT_EQ(shown(modal, "updateErrorMessage"), modal->errorMessage());
        EXPECT_EQ(shown(modal, "updateCloseButton"), "CLOSE WINDOW");
        // Screenshot names are numbered by the case's position in the array, found by pointer
        // subtraction.
        saveScreenshot(modal, QStringLiteral("update_error_") + QString::number(&c - cases));
        // No package, no signature, nothing extracted, no script, nothing started or ended.
        EXPECT_EQ(patchFolderContents(), QStringList());
        EXPECT_TRUE(m_process.log().detached.isEmpty());
        EXPECT_TRUE(m_process.log().exitCodes.isEmpty());
        // An address that is not https is never asked.
        if (!c.loopbackHttp || !c.url.isEmpty()) {
            EXPECT_EQ(m_server.requests().size(), requestsBefore);
        }

        // Escape does not close it; "CLOSE WINDOW" does.
        QTest::keyClick(modal, Qt::Key_Escape);
        EXPECT_TRUE(modal->isVisible());
        ScreenDriver(modal).click("updateCloseButton");
        EXPECT_TRUE(waitFor([this] { return m_modal.isNull(); }));
    }
}

TEST_F(UpdateDownloadTest, APackageReplacedAfterItsCheckIsNeverInstalled) {
    serveSignedPackage();
    UpdateDownloadModal* modal = open();
    ASSERT_TRUE(waitFor([modal] { return modal->statusMessage() == UpdateDownloadModal::kVerified; }));
    // In the moment before the patch step, another archive takes the checked one's place.
    const QString other = m_dir.filePath("other.zip");
    ASSERT_TRUE(writeBytes(other, buildZip({{.name = "quenlo", .data = "#!/bin/sh\necho unsigned\n"}})));
    // rename replaces the verified package in one step on POSIX. The patch step then finds
    // different bytes at the same path and must refuse them.
    ASSERT_EQ(::rename(QFile::encodeName(other).constData(),
                       QFile::encodeName(PatchUpdateEngine::packagePath()).constData()),
              0);

    ASSERT_TRUE(waitForError());
    // The refusal leaves no staging folder, no script, no process call and untouched install
    // files.
    EXPECT_EQ(modal->errorMessage(), update::PackageFile::kChangedAfterCheck);
    EXPECT_EQ(shown(modal, "updateErrorMessage"),
              "The package changed after its check and was not installed.");
    EXPECT_FALSE(QFileInfo::exists(PatchUpdateEngine::stagingFolder()));
    EXPECT_FALSE(QFileInfo::exists(PatchUpdateEngine::scriptPath()));
    EXPECT_TRUE(m_process.log().detached.isEmpty());
    EXPECT_TRUE(m_process.log().exitCodes.isEmpty());
    EXPECT_EQ(readBytes(m_install + "/lib/data.txt"), "old data");
    ScreenDriver(modal).click("updateCloseButton");
    EXPECT_TRUE(waitFor([this] { return m_modal.isNull(); }));
}

TEST_F(UpdateDownloadTest, APatchStepThatReturnsShowsItsErrorAndLeadsBack) {
    serveSignedPackage();
    // A folder where the script should go: the step cannot write it.
    ASSERT_TRUE(QDir().mkpath(PatchUpdateEngine::scriptPath()));
    UpdateDownloadModal* modal = open();
    ASSERT_TRUE(waitForError());
    EXPECT_TRUE(modal->errorMessage().startsWith("The patch script cannot be written: "))
        << modal->errorMessage().toStdString();
    saveScreenshot(modal, "update_patch_step_error");
    ASSERT_EQ(m_lines->size(), 1);
    // The console line wraps the dialog's message in two prefixes. No process is started, and the
    // install folder keeps its old files.
    EXPECT_EQ(m_lines->at(0), "Silent patch sequence exception: Exception: " + modal->errorMessage());
    EXPECT_TRUE(m_process.log().detached.isEmpty());
    EXPECT_TRUE(m_process.log().exitCodes.isEmpty());
    EXPECT_EQ(readBytes(m_install + "/settings.ini"), "kept");
    EXPECT_EQ(readBytes(m_install + "/lib/data.txt"), "old data");
    ScreenDriver(modal).click("updateCloseButton");
    EXPECT_TRUE(waitFor([this] { return m_modal.isNull(); }));
}

// Every file named `name` under `folder`.
QStringList filesNamed(const QString& folder, const QString& name) {
    // Walks every path under the folder and keeps those whose last component equals the name.
    QStringList found;
    for (const QString& path : everythingUnder(folder))
        if (QFileInfo(path).fileName() == name)
            found << path;
    return found;
}

TEST_F(UpdateDownloadTest, ASignedPackageReachesAnInstallFolderWithAnAwkwardName) {
    // The folder name holds an apostrophe, non-ASCII letters and "$(touch x)". If any shell
    // evaluated the path, that text would create a file named x, which the last check looks for.
    useInstallFolder(m_dir.filePath("Ana's Läden $(touch x) Ünïcode"));
    serveSignedPackage();
    open();
    ASSERT_TRUE(waitFor([this] { return !m_process.log().exitCodes.isEmpty(); }));
    EXPECT_EQ(m_process.log().exitCodes, QList<int>{0});
    EXPECT_TRUE(m_process.log().waited.isEmpty());
    ASSERT_EQ(m_process.log().detached.size(), 1);
    const ProcessCall call = m_process.log().detached[0];
    // The recorded start has six arguments. The second is this process's pid, and the last two are
    // the install folder and the program path.
    ASSERT_EQ(call.args.size(), 6);
    EXPECT_EQ(call.args[1], QString::number(QCoreApplication::applicationPid()));
    EXPECT_EQ(call.args[4], m_install);
    EXPECT_EQ(call.args[5], m_install + "/quenlo");

    // The worker, as recorded, waiting for a stand-in that has already ended in place of this process.
    QProcess standIn;
    // This process exits at once, so its pid belongs to a process that has already ended. The
    // worker given that pid has nothing to wait for.
    standIn.start("/bin/sh", {"-c", "exit 0"});
    ASSERT_TRUE(standIn.waitForStarted());
    const qint64 standInPid = standIn.processId();
    ASSERT_TRUE(standIn.waitForFinished());
    QStringList args = call.args;
    args[1] = QString::number(standInPid);
    const QString workDir = m_dir.filePath("cwd");
    ASSERT_TRUE(QDir().mkpath(workDir));
    QProcess worker;
    // A separate working folder keeps the worker from relying on being started inside the install
    // folder.
    worker.setWorkingDirectory(workDir);
    worker.start(call.program, args);
    ASSERT_TRUE(worker.waitForFinished(30000));
    EXPECT_EQ(worker.exitCode(), 0) << worker.readAllStandardError().toStdString();

    // The new files in that same folder, what the package did not hold left alone.
    EXPECT_EQ(readBytes(m_install + "/lib/data.txt"), QByteArray(50 * 1024, 'n'));
    EXPECT_EQ(readBytes(m_install + "/settings.ini"), "kept");
    // The program started again is the new one.
    ASSERT_TRUE(waitFor([this] { return QFileInfo::exists(m_install + "/started"); }));
    // "started\n" comes from the package's script. The old program would have written "old\n".
    EXPECT_TRUE(waitFor([this] { return readBytes(m_install + "/started") == "started\n"; }));
    // Of the patch files, only the worker script remains in the patch folder afterwards.
    EXPECT_EQ(patchFolderContents(), QStringList{"velquor_silent_worker.sh"});
    // No file named x anywhere under the temporary folder means the "$(touch x)" in the path was
    // never run by a shell.
    EXPECT_TRUE(filesNamed(m_dir.path(), "x").isEmpty());
}

} // namespace
