// The package file: created only where nothing stands, written through its one descriptor, and
// telling every way it can stop being the file that was taken, also when its times stand still.
#include "support/update_fixtures.h"
#include "update/package_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

using namespace testing_support;
using update::PackageFile;

namespace update {

class PackageFileClock {
public:
    // Takes the file's times as they are now for those it had when it was taken.
    static void standStill(PackageFile& file) {
        struct stat now {};
        ASSERT_EQ(::fstat(file.m_fd, &now), 0);
        file.m_modifiedNs = qint64(now.st_mtim.tv_sec) * 1000000000 + now.st_mtim.tv_nsec;
        file.m_changedNs = qint64(now.st_ctim.tv_sec) * 1000000000 + now.st_ctim.tv_nsec;
    }
};

} // namespace update

namespace {

TEST(PackageFileTest, ANewPackageIsWrittenForThisUserOnlyAndNeverOverAnything) {
    QTemporaryDir dir;
    const QString path = dir.filePath("package.zip");
    QString fault;
    auto file = PackageFile::create(path, &fault);
    ASSERT_TRUE(file) << fault.toStdString();
    EXPECT_EQ(file->append("first "), "");
    EXPECT_EQ(file->append("second"), "");
    EXPECT_EQ(file->finishWriting(), "");
    EXPECT_EQ(file->size(), 12);
    EXPECT_EQ(readBytes(path), "first second");
    EXPECT_EQ(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(file->changeFault(), "");

    // A file, or a link put where the package goes, is never written through.
    ASSERT_TRUE(writeBytes(dir.filePath("elsewhere.txt"), "keep"));
    ASSERT_TRUE(QFile::link(dir.filePath("elsewhere.txt"), dir.filePath("link.zip")));
    for (const char* taken : {"package.zip", "link.zip"}) {
        SCOPED_TRACE(taken);
        QString refused;
        EXPECT_FALSE(PackageFile::create(dir.filePath(taken), &refused));
        EXPECT_TRUE(refused.startsWith("The package file cannot be written: ")) << refused.toStdString();
    }
    EXPECT_EQ(readBytes(dir.filePath("elsewhere.txt")), "keep");
    // Nor is a package taken through a link, or one that is not there.
    for (const QString& path :
         {dir.filePath("link.zip"), QStringLiteral("/nonexistent/quenlo/package.zip")}) {
        SCOPED_TRACE(path.toStdString());
        QString refused;
        EXPECT_FALSE(PackageFile::open(path, &refused));
        EXPECT_TRUE(refused.startsWith("The package cannot be read: ")) << refused.toStdString();
    }
}

TEST(PackageFileTest, EveryChangeAfterItWasTakenIsSeen) {
    const QByteArray original = buildZip({{.name = "quenlo", .data = "signed program"}});
    QByteArray sameSize = original;
    sameSize[sameSize.size() / 2] = char(sameSize[sameSize.size() / 2] ^ 0x01);
    struct Case {
        const char* name;
        std::function<void(const QString& path, const QString& dir)> change;
        bool seen;
    };
    const Case cases[] = {
        {"nothing changed", [](const QString&, const QString&) {}, false},
        {"overwritten in place with as many bytes",
         [&](const QString& path, const QString&) {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             f.write(sameSize);
         },
         true},
        {"another file renamed over it",
         [&](const QString& path, const QString& dir) {
             ASSERT_TRUE(writeBytes(dir + "/other.zip", original));
             ASSERT_EQ(::rename(QFile::encodeName(dir + "/other.zip").constData(),
                                QFile::encodeName(path).constData()),
                       0);
         },
         true},
        {"grown",
         [](const QString& path, const QString&) {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::Append));
             f.write("x");
         },
         true},
        {"deleted", [](const QString& path, const QString&) { ASSERT_TRUE(QFile::remove(path)); }, true},
        {"a link to a copy in its place",
         [&](const QString& path, const QString& dir) {
             ASSERT_TRUE(writeBytes(dir + "/copy.zip", original));
             ASSERT_TRUE(QFile::remove(path));
             ASSERT_TRUE(QFile::link(dir + "/copy.zip", path));
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("package.zip");
        ASSERT_TRUE(writeBytes(path, original));
        const auto package = openPackage(path);
        ASSERT_TRUE(package);
        c.change(path, dir.path());
        EXPECT_EQ(package->changeFault(), c.seen ? PackageFile::kChangedAfterCheck : QString());
    }
}

// Within one tick of a coarse file clock an overwrite of as many bytes leaves size and times as
// they were; the digest of the bytes still tells.
TEST(PackageFileTest, AnOverwriteWhileTheTimesStandStillIsSeenByTheBytes) {
    const QByteArray original = buildZip({{.name = "quenlo", .data = "signed program"}});
    QByteArray sameSize = original;
    sameSize[sameSize.size() / 2] = char(sameSize[sameSize.size() / 2] ^ 0x01);
    QTemporaryDir dir;
    const QString path = dir.filePath("package.zip");
    ASSERT_TRUE(writeBytes(path, original));
    const auto package = openPackage(path);
    ASSERT_TRUE(package);
    update::PackageFileClock::standStill(*package);
    EXPECT_EQ(package->changeFault(), QString());

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_EQ(file.write(sameSize), sameSize.size());
    file.close();
    update::PackageFileClock::standStill(*package);
    EXPECT_EQ(package->changeFault(), PackageFile::kChangedAfterCheck);
}

} // namespace
