// The patch step: a verified package is extracted into the private staging folder, the worker is
// written and started with this process's id and every path as an argument, and only this process
// ends, with code 0. A step that fails leaves the install folder as it was, starts nothing, ends
// nothing, and says why on the console and to its caller; a package that changed after its check
// is not staged at all.
#include "platform/disk_space.h"
#include "platform/patch_script.h"
#include "support/fake_process_control.h"
#include "support/fakes.h"
#include "support/update_fixtures.h"
#include "update/patch_updater_helper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>

#include <sys/mount.h>
#include <sys/resource.h>

using namespace testing_support;

namespace {

class PatchStepTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_install = m_dir.filePath("install");
        ASSERT_TRUE(writeBytes(m_install + "/quenlo", "old program"));
        ASSERT_TRUE(writeBytes(m_install + "/lib/kept.txt", "kept"));
        platform::setPaths(std::make_unique<InstallPaths>(m_dir.path(), m_install + "/quenlo"));
        platform::setConsole(std::make_unique<RecordingConsole>(m_lines));
    }
    void TearDown() override {
        platform::setPaths(nullptr);
        platform::setConsole(nullptr);
    }
    // The package written where the download puts it and opened as its check opens it.
    std::unique_ptr<update::PackageFile> package(const QList<ZipEntry>& entries) {
        const QString path = PatchUpdateEngine::packagePath();
        EXPECT_TRUE(writeBytes(path, buildZip(entries)));
        return openPackage(path);
    }

    QTemporaryDir m_dir;
    QString m_install;
    std::shared_ptr<QStringList> m_lines = std::make_shared<QStringList>();
    ScopedFakeProcessControl m_process;
};

TEST_F(PatchStepTest, TheFilesLiveInAPrivateFolderOfTheUserData) {
    const QString folder = PatchUpdateEngine::patchFolder();
    EXPECT_EQ(folder, m_dir.filePath("userdata/Velquor/patch"));
    EXPECT_EQ(QFileInfo(folder).permissions() &
                  ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(PatchUpdateEngine::packagePath(), folder + "/velquor_patch_package.zip");
    EXPECT_EQ(PatchUpdateEngine::scriptPath(), folder + "/velquor_silent_worker.sh");
    EXPECT_EQ(PatchUpdateEngine::stagingFolder(), folder + "/staging");
    EXPECT_EQ(PatchUpdateEngine::patchFolderFault(), "");
}

TEST_F(PatchStepTest, APatchFolderThatIsALinkIsRefused) {
    // Someone put a link where the private folder belongs: nothing is staged through it.
    const QString folder = PatchUpdateEngine::patchFolder();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(m_dir.filePath("elsewhere")));
    ASSERT_TRUE(QFile::link(m_dir.filePath("elsewhere"), folder));
    EXPECT_TRUE(
        PatchUpdateEngine::patchFolderFault().startsWith("The patch folder cannot be made private: "));
    ASSERT_TRUE(writeBytes(m_dir.filePath("any.zip"), buildZip({{.name = "quenlo", .data = "new"}})));
    const auto any = openPackage(m_dir.filePath("any.zip"));
    ASSERT_TRUE(any);
    const std::optional<QString> error = PatchUpdateEngine::executeZipPatchSequence(*any);
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->contains("The patch folder cannot be made private")) << error->toStdString();
    EXPECT_TRUE(m_process.log().detached.isEmpty());
    EXPECT_TRUE(m_process.log().exitCodes.isEmpty());
    EXPECT_EQ(QDir(m_dir.filePath("elsewhere")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList());
}

TEST_F(PatchStepTest, AVerifiedPackageIsStagedAndTheWorkerStartedBeforeThisProcessEnds) {
    // A folder left by an earlier attempt goes first.
    ASSERT_TRUE(writeBytes(PatchUpdateEngine::stagingFolder() + "/stale.txt", "stale"));
    const auto verified = package(
        {{.name = "quenlo", .data = "new program", .mode = 0755}, {.name = "lib/new.txt", .data = "new"}});
    ASSERT_TRUE(verified);
    const QString path = verified->path();

    EXPECT_EQ(PatchUpdateEngine::executeZipPatchSequence(*verified), std::nullopt);

    EXPECT_EQ(everythingUnder(PatchUpdateEngine::stagingFolder()),
              (QStringList{"lib", "lib/new.txt", "quenlo"}));
    EXPECT_EQ(readBytes(PatchUpdateEngine::scriptPath()), QByteArray(platform::patchScriptText()));
    ASSERT_EQ(m_process.log().detached.size(), 1);
    EXPECT_EQ(m_process.log().detached[0].program, "/bin/sh");
    EXPECT_EQ(
        m_process.log().detached[0].args,
        (QStringList{PatchUpdateEngine::scriptPath(), QString::number(QCoreApplication::applicationPid()),
                     PatchUpdateEngine::stagingFolder(), path, m_install, m_install + "/quenlo"}));
    EXPECT_EQ(m_process.log().exitCodes, QList<int>{0});
    // Nothing else is ended or run.
    EXPECT_TRUE(m_process.log().waited.isEmpty());
    // The install folder is the worker's to change, after this process is gone.
    EXPECT_EQ(everythingUnder(m_install), (QStringList{"lib", "lib/kept.txt", "quenlo"}));
    EXPECT_EQ(readBytes(m_install + "/quenlo"), "old program");
    EXPECT_TRUE(m_lines->isEmpty()) << m_lines->join('\n').toStdString();
}

TEST_F(PatchStepTest, AFailedStepLeavesTheInstallAsItWasAndEndsNothing) {
    struct Case {
        const char* name;
        QList<ZipEntry> entries;
        bool blockScript = false;
        bool startFails = false;
        QString message;
        bool scriptWritten = false;
    };
    const Case cases[] = {
        {"a refused entry",
         {{.name = "quenlo", .data = "new"}, {.name = "../../escape.txt", .data = "out"}},
         false,
         false,
         "Exception: The package was refused: entry \"../../escape.txt\" leaves the package's folder."},
        {"the script cannot be written",
         {{.name = "quenlo", .data = "new"}},
         true,
         false,
         "Exception: The patch script cannot be written: "},
        {"the worker cannot be started",
         {{.name = "quenlo", .data = "new"}},
         false,
         true,
         "Exception: The patch script could not be started.",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_lines->clear();
        m_process.log() = ProcessLog{.startDetachedResult = !c.startFails};
        QDir(PatchUpdateEngine::patchFolder()).removeRecursively();
        if (c.blockScript) {
            ASSERT_TRUE(QDir().mkpath(PatchUpdateEngine::scriptPath()));
        }
        const auto verified = package(c.entries);
        ASSERT_TRUE(verified);

        const auto failure = PatchUpdateEngine::executeZipPatchSequence(*verified);

        ASSERT_TRUE(failure.has_value());
        EXPECT_TRUE(failure->startsWith(c.message)) << failure->toStdString();
        ASSERT_EQ(m_lines->size(), 1);
        EXPECT_EQ(m_lines->at(0), "Silent patch sequence exception: " + *failure);
        EXPECT_EQ(QFileInfo(PatchUpdateEngine::scriptPath()).isFile(), c.scriptWritten);
        EXPECT_EQ(m_process.log().detached.size(), c.startFails ? 1 : 0);
        EXPECT_TRUE(m_process.log().exitCodes.isEmpty());
        EXPECT_TRUE(m_process.log().waited.isEmpty());
        EXPECT_EQ(everythingUnder(m_install), (QStringList{"lib", "lib/kept.txt", "quenlo"}));
        EXPECT_EQ(readBytes(m_install + "/quenlo"), "old program");
        EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("escape.txt")));
        EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("userdata/escape.txt")));
    }
}

// A small disk of its own for the user data, where the system allows one to be mounted (root);
// it is taken away again however the test ends.
class SmallDisk {
public:
    SmallDisk(const QString& folder, const char* size) : m_folder(QFile::encodeName(folder)) {
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        const QByteArray options = QByteArray("size=") + size;
        m_mounted = ::mount("tmpfs", m_folder.constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk() {
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }

private:
    QByteArray m_folder;
    bool m_mounted = false;
};

// Files larger than `bytes` cannot be written by this process while it lives: a disk that fails
// part-way through a file, as seen from the writer.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_previous.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_previous{};
    void (*m_signal)(int) = nullptr;
};

QByteArray noise(int size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(QRandomGenerator::global()->generate());
    return bytes;
}

// A disk that fills while the package is unpacked, or that has no room for it to begin with: the
// whole stage goes, no worker starts, and the reason is named.
TEST_F(PatchStepTest, AStageTheDiskCannotHoldIsRemovedWholeAndStartsNoWorker) {
    // Noise does not compress: the package is as large as what it holds.
    const QList<ZipEntry> entries = {{.name = "lib/first.txt", .data = "first"},
                                     {.name = "quenlo", .data = noise(160 * 1024)}};
    struct Case {
        const char* name;
        qint64 freeSaid; // what the disk says it has free
        QString message;
    };
    const Case cases[] = {
        {"a disk that fills part-way", qint64(1) << 40,
         "Exception: \"quenlo\" cannot be written: the disk is full"},
        {"a file larger than the system lets this process write", qint64(1) << 40,
         "Exception: \"quenlo\" cannot be written: File too large"},
        {"a disk that says it has no room", 100 * 1024,
         "Exception: The package cannot be unpacked: it needs 160.00 KiB and its disk has 100.00 KiB free."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool full = QByteArray(c.name).contains("fills");
        // The package and the stage share the small disk: what is left of it after the package
        // takes the first file whole and part of the second.
        SmallDisk disk(m_dir.filePath("userdata"), "256k");
        // Without the right to mount one (not root), the file size limit below stands for it.
        if (full && !disk.mounted()) {
            std::printf("[ NOTE     ] no small disk can be mounted here: \"%s\" not tried\n", c.name);
            continue;
        }
        m_lines->clear();
        m_process.log() = ProcessLog{};
        platform::setFreeDiskSpaceReader([&c](const QString&) { return c.freeSaid; });
        const auto verified = package(entries);
        ASSERT_TRUE(verified);

        std::optional<QString> failure;
        {
            std::optional<FileSizeLimit> limit;
            if (QByteArray(c.name).contains("larger"))
                limit.emplace(64 * 1024);
            failure = PatchUpdateEngine::executeZipPatchSequence(*verified);
        }
        platform::setFreeDiskSpaceReader({});

        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(*failure, c.message);
        ASSERT_EQ(m_lines->size(), 1);
        EXPECT_EQ(m_lines->at(0), "Silent patch sequence exception: " + *failure);
        EXPECT_FALSE(QFileInfo::exists(PatchUpdateEngine::stagingFolder()));
        EXPECT_FALSE(QFileInfo::exists(PatchUpdateEngine::scriptPath()));
        EXPECT_TRUE(m_process.log().detached.isEmpty());
        EXPECT_TRUE(m_process.log().exitCodes.isEmpty());
        EXPECT_EQ(readBytes(m_install + "/quenlo"), "old program");
    }
}

TEST_F(PatchStepTest, APackageChangedAfterItsCheckIsNeverStaged) {
    const QByteArray unsignedPackage = buildZip({{.name = "quenlo", .data = "not the checked program"}});
    struct Case {
        const char* name;
        std::function<void(const QString& path)> change;
    };
    const Case cases[] = {
        {"another archive renamed over it",
         [&](const QString& path) {
             ASSERT_TRUE(writeBytes(m_dir.filePath("other.zip"), unsignedPackage));
             ASSERT_EQ(::rename(QFile::encodeName(m_dir.filePath("other.zip")).constData(),
                                QFile::encodeName(path).constData()),
                       0);
         }},
        {"another archive written into it",
         [&](const QString& path) { ASSERT_TRUE(writeBytes(path, unsignedPackage)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_lines->clear();
        m_process.log() = ProcessLog{};
        // What an earlier attempt staged goes all the same.
        ASSERT_TRUE(writeBytes(PatchUpdateEngine::stagingFolder() + "/stale.txt", "stale"));
        const auto checked = package({{.name = "quenlo", .data = "checked program"}});
        ASSERT_TRUE(checked);
        c.change(checked->path());

        const auto failure = PatchUpdateEngine::executeZipPatchSequence(*checked);

        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(*failure, "Exception: " + update::PackageFile::kChangedAfterCheck);
        ASSERT_EQ(m_lines->size(), 1);
        EXPECT_EQ(m_lines->at(0), "Silent patch sequence exception: " + *failure);
        EXPECT_FALSE(QFileInfo::exists(PatchUpdateEngine::stagingFolder()));
        EXPECT_FALSE(QFileInfo::exists(PatchUpdateEngine::scriptPath()));
        EXPECT_TRUE(m_process.log().detached.isEmpty());
        EXPECT_TRUE(m_process.log().exitCodes.isEmpty());
        EXPECT_EQ(readBytes(m_install + "/quenlo"), "old program");
    }
}

} // namespace
