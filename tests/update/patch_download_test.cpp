// The package download on its own: which addresses it fetches from (https with a host, and plain
// http to the loopback only under the tests' setting), and a download cut off by the program's end
// leaving nothing of the package behind.
#include "update/patch_download.h"
#include "update/patch_updater_helper.h"
#include "support/fakes.h"
#include "support/loopback_http_server.h"
#include "support/update_fixtures.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

using namespace testing_support;

namespace {

TEST(PatchDownloadTest, OnlyASecureAddressWithAHostIsFetched) {
    struct Case {
        const char* url;
        bool loopbackHttp;
        bool fetched;
    };
    const Case cases[] = {
        {"https://updates.example.com/quenlo/patch.zip", false, true},
        {"https://updates.example.com/quenlo/patch.zip", true, true},
        {"https:///quenlo/patch.zip", false, false},
        {"https:/quenlo/patch.zip", false, false},
        {"https:patch.zip", false, false},
        {"http://updates.example.com/quenlo/patch.zip", false, false},
        {"http://updates.example.com/quenlo/patch.zip", true, false},
        {"http://127.0.0.1:8080/patch.zip", false, false},
        {"http://127.0.0.1:8080/patch.zip", true, true},
        {"http://[::1]:8080/patch.zip", true, true},
        // With the tests' setting, no host is no loopback host either.
        {"http:///patch.zip", true, false},
        {"http:/patch.zip", true, false},
        {"file:///etc/hostname", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.url) + (c.loopbackHttp ? " (loopback http allowed)" : ""));
        ScopedUpdateSettings settings({.allowLoopbackHttpForTests = c.loopbackHttp});
        const QString fault = PatchDownload::addressFault(QUrl(QString::fromLatin1(c.url)));
        if (c.fetched)
            EXPECT_EQ(fault, "");
        else
            EXPECT_TRUE(fault.startsWith("The patch package address is not a secure https address: "))
                << fault.toStdString();
    }
}

TEST(PatchDownloadTest, ADownloadEndedByTheProgramsEndLeavesNoPartOfThePackage) {
    QTemporaryDir dir;
    platform::setPaths(std::make_unique<InstallPaths>(dir.path(), dir.filePath("install/quenlo")));
    ScopedUpdateSettings settings({.stallTimeoutMs = 60000, .allowLoopbackHttpForTests = true});
    LoopbackHttpServer server;
    const QByteArray package(256 * 1024, 'p');
    server.answer("/pkg.zip", {.body = package, .partBytes = 1000});

    auto download = std::make_unique<PatchDownload>();
    bool receiving = false;
    QObject::connect(download.get(), &PatchDownload::receiving, [&] { receiving = true; });
    download->start(server.url("/pkg.zip"));
    const QString path = PatchUpdateEngine::packagePath();
    // Part of the package is on the disk, the rest is held back by the server.
    ASSERT_TRUE(QTest::qWaitFor([&] { return receiving && QFileInfo(path).size() >= 1000; }, 10000));

    // The program ends while the download still runs: its objects go with it.
    download.reset();
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(everythingUnder(PatchUpdateEngine::patchFolder()), QStringList());
    server.releaseHeld();
    platform::setPaths(nullptr);
}

} // namespace
