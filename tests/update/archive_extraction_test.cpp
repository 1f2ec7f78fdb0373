// The in-process extraction: entry names and kinds are checked before anything is written, a
// refused archive leaves nothing behind and names the entry (hard links too, which only a tar
// can hold), and a sound one is placed whole with only its permission bits.
#include "support/update_fixtures.h"
#include "update/archive_extraction.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace testing_support;
using Kind = ZipEntry::Kind;

namespace {

// Extracts the archive file at `archive` through its opened package.
QString extract(const QString& archive, const QString& target) {
    // A package that will not open gives "not opened", so the comparison fails with readable text
    // beside the failure openPackage already added.
    const auto package = openPackage(archive);
    return package ? update::extractArchive(*package, target) : QStringLiteral("not opened");
}

// Masking with 07777 drops the file-type bits but keeps setuid, setgid and sticky. When stat fails
// the failure is recorded and the zeroed struct gives 0.
int modeOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return int(st.st_mode & 07777);
}

// An empty fault means the name is accepted: dots inside a name and a leading "./" pass, while
// backslash roots and drive letters, even a drive-relative "c:", are absolute, and ".." is caught
// with either separator, "lib/.." included.
TEST(ArchiveExtractionTest, EntryNamesThatLeaveTheFolderAreFaults) {
    struct Case {
        QString name;
        QString fault;
    };
    const Case cases[] = {
        {"quenlo", ""},
        {"lib/plugins/platform.so", ""},
        {"dots..in..name.txt", ""},
        {"./here.txt", ""},
        {"", "has no name"},
        {"/etc/passwd", "is an absolute path"},
        {"\\Windows\\win.ini", "is an absolute path"},
        {"C:/Windows/win.ini", "is an absolute path"},
        {"c:relative-to-drive.txt", "is an absolute path"},
        {"../outside.txt", "leaves the package's folder"},
        {"lib/../../outside.txt", "leaves the package's folder"},
        {"lib\\..\\..\\outside.txt", "leaves the package's folder"},
        {"lib/..", "leaves the package's folder"},
    };
    for (const Case& c : cases) {
        // Each failure is tagged with the name of the case it came from.
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(update::entryNameFault(c.name), c.fault);
    }
}

TEST(ArchiveExtractionTest, ARefusedEntryRefusesTheWholeArchiveNamingIt) {
    struct Case {
        const char* name;
        ZipEntry bad;
        QString expected;
    };
    // Fields not named keep their defaults: no data, a file, mode 0644.
    const Case cases[] = {
        {"absolute",
         {.name = "/tmp/quenlo-evil"},
         "The package was refused: entry \"/tmp/quenlo-evil\" is an absolute path."},
        {"drive letter",
         {.name = "D:/quenlo.exe"},
         "The package was refused: entry \"D:/quenlo.exe\" is an absolute path."},
        {"dot-dot",
         {.name = "lib/../../evil.txt"},
         "The package was refused: entry \"lib/../../evil.txt\" leaves the package's folder."},
        {"symbolic link",
         {.name = "lib/link", .data = "/etc", .kind = Kind::Symlink},
         "The package was refused: entry \"lib/link\" is a link."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString archive = dir.filePath("package.zip");
        // The sound entries come first: even they must not be written.
        ASSERT_TRUE(writeBytes(archive, buildZip({{.name = "quenlo", .data = "program", .mode = 0755},
                                                  {.name = "lib", .kind = Kind::Folder, .mode = 0755},
                                                  c.bad,
                                                  {.name = "readme.txt", .data = "after"}})));
        const QString staging = dir.filePath("staging");
        EXPECT_EQ(extract(archive, staging).toStdString(), c.expected.toStdString());
        // The staging folder must not exist at all, not even empty.
        EXPECT_FALSE(QFileInfo::exists(staging));
        // Only the archive remains in the temporary folder, so nothing was written beside the
        // staging folder either.
        EXPECT_EQ(everythingUnder(dir.path()), QStringList{"package.zip"});
    }
}

// Modes expected below: 06755 becomes 0755 and 01777 becomes 0777, with setuid, setgid and sticky
// dropped, while 0640 stays. A 200 KiB file, non-ASCII names and an empty file must come through
// byte for byte.
TEST(ArchiveExtractionTest, ASoundArchiveIsPlacedWholeWithoutSetIdBits) {
    QTemporaryDir dir;
    const QString archive = dir.filePath("package.zip");
    const QByteArray big(200 * 1024, 'b');
    ASSERT_TRUE(writeBytes(archive, buildZip({
                                        {.name = "quenlo", .data = "#!/bin/sh\n", .mode = 06755},
                                        {.name = "lib", .kind = Kind::Folder, .mode = 01777},
                                        {.name = "lib/big.bin", .data = big, .mode = 0644},
                                        {.name = "données/ünïcode €.txt", .data = "non-ASCII", .mode = 0640},
                                        {.name = "empty.txt", .data = QByteArray()},
                                    })));
    const QString staging = dir.filePath("staging");
    ASSERT_EQ(extract(archive, staging), "");
    // Sorted as QString compares, "données" comes before "empty.txt".
    EXPECT_EQ(everythingUnder(staging),
              (QStringList{"données", "données/ünïcode €.txt", "empty.txt", "lib", "lib/big.bin", "quenlo"}));
    EXPECT_EQ(readBytes(staging + "/quenlo"), "#!/bin/sh\n");
    EXPECT_EQ(readBytes(staging + "/lib/big.bin"), big);
    EXPECT_EQ(readBytes(staging + "/données/ünïcode €.txt"), "non-ASCII");
    EXPECT_EQ(readBytes(staging + "/empty.txt"), "");
    EXPECT_EQ(modeOf(staging + "/quenlo"), 0755);
    EXPECT_EQ(modeOf(staging + "/lib"), 0777);
    EXPECT_EQ(modeOf(staging + "/données/ünïcode €.txt"), 0640);
}

// Bytes that are no archive are refused with a read fault, and staging is never created.
TEST(ArchiveExtractionTest, WhatIsNoZipIsRefusedAndNothingWritten) {
    QTemporaryDir dir;
    const QString archive = dir.filePath("package.zip");
    ASSERT_TRUE(writeBytes(archive, "this is not a zip archive"));
    const QString fault = extract(archive, dir.filePath("staging"));
    EXPECT_TRUE(fault.startsWith("The package cannot be read: ")) << fault.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("staging")));
}

// A tar is refused in each case: its links are named by entry, a hard link ahead of a sound entry
// after it, and one with only sound entries is still refused as not a zip.
TEST(ArchiveExtractionTest, ATarIsReadOnlyToNameWhatItHoldsAndIsNeverExtracted) {
    struct Case {
        const char* name;
        QList<ZipEntry> entries;
        QString expected;
    };
    const Case cases[] = {
        {"a hard link",
         {{.name = "quenlo", .data = "program", .mode = 0755},
          {.name = "lib/again", .data = "quenlo", .kind = Kind::Hardlink},
          {.name = "readme.txt", .data = "after"}},
         "The package was refused: entry \"lib/again\" is a hard link."},
        {"a symbolic link",
         {{.name = "quenlo", .data = "program"}, {.name = "lib", .data = "/etc", .kind = Kind::Symlink}},
         "The package was refused: entry \"lib\" is a link."},
        {"only sound entries",
         {{.name = "quenlo", .data = "program"}},
         "The package cannot be read: it is not a zip archive."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString archive = dir.filePath("package.zip");
        ASSERT_TRUE(writeBytes(archive, buildTar(c.entries)));
        EXPECT_EQ(extract(archive, dir.filePath("staging")).toStdString(), c.expected.toStdString());
        // Whatever the fault, only the archive is left in the temporary folder.
        EXPECT_EQ(everythingUnder(dir.path()), QStringList{"package.zip"});
    }
}

} // namespace
