// The spool the PDF writer writes into: a short document stays in memory, a long one moves to a
// temporary file of the program's temp folder (owner-only, a name of its own) holding no more than
// the limit in memory at any write, and the file goes with the spool when the document is not
// finished, with the last copy of the document when it is, and at once when its writing fails.
#include "platform/pdf_document.h"
#include "support/fakes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using testing_support::FakePaths;

class PdfSpoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        platform::setPaths(std::make_unique<FakePaths>(m_dir.path()));
    }
    void TearDown() override { platform::setPaths(nullptr); }

    QStringList filesInTemp() const {
        return QDir(platform::paths().tempFolder()).entryList(QDir::Files | QDir::Hidden);
    }

    // `count` writes of `size` bytes each, every byte telling its place.
    static QByteArray writeInto(platform::PdfSpool& spool, int count, int size, qint64* mostHeld) {
        QByteArray all;
        for (int w = 0; w < count; ++w) {
            QByteArray block(size, Qt::Uninitialized);
            for (int i = 0; i < size; ++i)
                block[i] = char('a' + (w * size + i) % 26);
            EXPECT_EQ(spool.write(block), size);
            *mostHeld = std::max(*mostHeld, spool.bytesInMemory());
            all += block;
        }
        return all;
    }

    QTemporaryDir m_dir;
};

TEST_F(PdfSpoolTest, AShortDocumentStaysInMemoryAndALongOneMovesToAFileHoldingAtMostTheLimit) {
    struct Case {
        const char* name;
        qint64 limit;
        int writes, size;
        bool inFile;
    };
    const Case cases[] = {
        {"under the limit", 1000, 9, 100, false},
        {"at the limit exactly", 1000, 10, 100, false},
        {"one byte past it", 1000, 1, 1001, true},
        {"many writes past it", 1000, 250, 77, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qint64 mostHeld = 0;
        QByteArray written;
        platform::PdfDocument document;
        {
            platform::PdfSpool spool(c.limit);
            written = writeInto(spool, c.writes, c.size, &mostHeld);
            document = spool.finish();
        }
        EXPECT_LE(mostHeld, c.limit);
        EXPECT_EQ(document.inFile(), c.inFile);
        EXPECT_EQ(document.size(), written.size());
        EXPECT_EQ(document.bytes(), written);
        QBuffer copy;
        copy.open(QIODevice::WriteOnly);
        EXPECT_TRUE(document.writeTo(copy));
        EXPECT_EQ(copy.data(), written);
        if (!c.inFile) {
            EXPECT_TRUE(document.filePath().isEmpty());
            EXPECT_TRUE(filesInTemp().isEmpty());
            continue;
        }
        const QString path = document.filePath();
        EXPECT_EQ(QFileInfo(path).absolutePath(),
                  QFileInfo(platform::paths().tempFolder()).absoluteFilePath());
        EXPECT_EQ(filesInTemp(), QStringList({QFileInfo(path).fileName()}));
        EXPECT_EQ(QFile::permissions(path) &
                      ~(QFile::ReadUser | QFile::WriteUser | QFile::ReadOwner | QFile::WriteOwner),
                  QFileDevice::Permissions());
        // Copies share the one file, which goes with the last of them.
        platform::PdfDocument kept = document;
        document = platform::PdfDocument();
        EXPECT_TRUE(QFile::exists(path));
        EXPECT_EQ(kept.bytes(), written);
        kept = platform::PdfDocument();
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_TRUE(filesInTemp().isEmpty());
    }
}

TEST_F(PdfSpoolTest, TwoLongDocumentsTakeAFileEach) {
    qint64 mostHeld = 0;
    platform::PdfSpool first(100), second(100);
    const QByteArray a = writeInto(first, 3, 64, &mostHeld);
    const QByteArray b = writeInto(second, 5, 64, &mostHeld);
    const platform::PdfDocument one = first.finish(), two = second.finish();
    ASSERT_TRUE(one.inFile() && two.inFile());
    EXPECT_NE(one.filePath(), two.filePath());
    EXPECT_EQ(one.bytes(), a);
    EXPECT_EQ(two.bytes(), b);
}

TEST_F(PdfSpoolTest, ADocumentNotFinishedLeavesNoFile) {
    qint64 mostHeld = 0;
    {
        platform::PdfSpool spool(100);
        writeInto(spool, 10, 64, &mostHeld);
        EXPECT_EQ(filesInTemp().size(), 1) << "the spool has moved to its file";
        // A cancelled or failed document: the writer stops and the spool goes unfinished.
    }
    EXPECT_TRUE(filesInTemp().isEmpty());
}

TEST_F(PdfSpoolTest, ATempFolderThatCannotTakeTheFileFailsTheDocumentAndLeavesNothing) {
    // The temp folder is a file here: no temporary file can be made in it.
    const QString blocked = QDir(m_dir.path()).filePath(QStringLiteral("tmp"));
    QDir(blocked).removeRecursively();
    QFile plain(blocked);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    class BlockedPaths final : public platform::AppPaths {
    public:
        explicit BlockedPaths(QString temp) : m_temp(std::move(temp)) {}
        QString userDataFolder() const override { return {}; }
        QString tempFolder() const override { return m_temp; }
        QString executablePath() const override { return {}; }
        QString homeFolder() const override { return {}; }

    private:
        QString m_temp;
    };
    platform::setPaths(std::make_unique<BlockedPaths>(blocked));

    platform::PdfSpool spool(100);
    EXPECT_EQ(spool.write(QByteArray(64, 'x')), 64) << "still in memory";
    EXPECT_EQ(spool.write(QByteArray(64, 'y')), -1) << "past the limit, with nowhere to go";
    EXPECT_EQ(spool.write(QByteArray(8, 'z')), -1);
    EXPECT_THROW(spool.finish(), std::runtime_error);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"tmp"}));
}

} // namespace
