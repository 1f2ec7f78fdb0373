// The database copy: a consistent snapshot of the open file under its final name, nothing left
// under a temporary name (also none that an interrupted copy left), a same-name copy replaced,
// and a failure that leaves nothing new.
#include "base/errors.h"
#include "data/database_backup.h"
#include "domain/configuration_rules.h"
#include "support/company_fixture.h"
#include "support/fresh_database.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

using namespace testing_support;

namespace {

class DatabaseBackupTest : public FreshDatabaseTest {
protected:
    QString folder() const { return QDir(m_dir.path()).filePath("backups/nested/deeper"); }

    // Opens a copy read-only and runs `sql`, yielding its first column as text.
    static QString firstValue(const QString& file, const char* sql) {
        sqlite3* handle = nullptr;
        EXPECT_EQ(
            sqlite3_open_v2(QFile::encodeName(file).constData(), &handle, SQLITE_OPEN_READONLY, nullptr),
            SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        QString out;
        if (sqlite3_prepare_v2(handle, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        sqlite3_close(handle);
        return out;
    }
};

TEST_F(DatabaseBackupTest, TheCopyHoldsTheLiveRowsPassesTheIntegrityCheckAndLeavesNoTemporaryFile) {
    setUpCompany({.name = "ACME TRADERS"});
    addProduct("INK", 40, 50, 4);
    backup::snapshotDatabase(db(), folder(), "quenlo_backup_2026-12-14T09-17-52.db");

    const QString copy = QDir(folder()).filePath("quenlo_backup_2026-12-14T09-17-52.db");
    ASSERT_TRUE(QFile::exists(copy));
    EXPECT_EQ(firstValue(copy, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(firstValue(copy, "SELECT company_name FROM company_profile"), "ACME TRADERS");
    EXPECT_EQ(firstValue(copy, "SELECT name FROM products"), "INK");
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList({"quenlo_backup_2026-12-14T09-17-52.db"}));
}

TEST_F(DatabaseBackupTest, ACopyUnderTheSameNameReplacesTheEarlierOne) {
    setUpCompany();
    backup::snapshotDatabase(db(), folder(), "same.db");
    addProduct("LATER", 1, 2, 3);
    backup::snapshotDatabase(db(), folder(), "same.db");
    EXPECT_EQ(firstValue(QDir(folder()).filePath("same.db"), "SELECT name FROM products"), "LATER");
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files).size(), 1);
}

// The closes of a shop's weeks keep the newest ten of their copies, each whole; the operator's
// own copy and the copy kept before an upgrade stay whatever their age.
TEST_F(DatabaseBackupTest, TheClosesKeepTheirNewestTenCopiesAndNoOtherIsRemoved) {
    setUpCompany({.name = "ACME TRADERS"});
    const QDateTime first(QDate(2026, 12, 1), QTime(18, 0));
    const QString own = backup::copyToBackupFolder(db(), db().path(), folder(), first.addSecs(-60));
    backup::snapshotDatabase(db(), folder(), "quenlo_erp_before_upgrade_3.db");
    QStringList closes;
    for (int i = 0; i < 12; ++i) {
        addProduct(QStringLiteral("ITEM %1").arg(i), 1, 2, 0);
        closes << backup::copyOnCloseToBackupFolder(db(), db().path(), folder(), first.addDays(i));
    }
    QStringList expected = closes.mid(2);
    expected << own << "quenlo_erp_before_upgrade_3.db";
    expected.sort();
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), expected);
    for (int i = 2; i < 12; ++i) {
        const QString copy = QDir(folder()).filePath(closes[i]);
        EXPECT_EQ(firstValue(copy, "PRAGMA integrity_check"), "ok");
        EXPECT_EQ(firstValue(copy, "SELECT COUNT(*) FROM products"), QString::number(i + 1));
    }
    // A copy that cannot be put under its name (a folder stands there) removes none of those kept.
    const QString blocked = configuration::backupFileName(first.addDays(20));
    ASSERT_TRUE(QDir(folder()).mkpath(blocked + "/inside"));
    EXPECT_ANY_THROW(backup::copyOnCloseToBackupFolder(db(), db().path(), folder(), first.addDays(20)));
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), expected);
}

TEST_F(DatabaseBackupTest, AFolderThatCannotBeMadeFailsAndLeavesNothing) {
    setUpCompany();
    // A file stands where a folder of the path should be.
    const QString blocker = QDir(m_dir.path()).filePath("blocker");
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_THROW(backup::snapshotDatabase(db(), blocker + "/inside", "x.db"), Refusal);
    EXPECT_FALSE(QFile::exists(blocker + "/inside/x.db"));
}

TEST_F(DatabaseBackupTest, AFailedCopyRemovesItsTemporaryFileAndKeepsAnEarlierCopy) {
    setUpCompany();
    backup::snapshotDatabase(db(), folder(), "kept.db");
    // The final name is a folder with content, so the rename over it fails after the copy.
    QDir(folder()).mkpath("taken.db/inner");
    EXPECT_THROW(backup::snapshotDatabase(db(), folder(), "taken.db"), Refusal);
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList({"kept.db"}));
    EXPECT_TRUE(QFileInfo(QDir(folder()).filePath("taken.db")).isDir());
}

TEST_F(DatabaseBackupTest, TheTemporaryFilesOfAnInterruptedCopyGoWithTheNextCopyAndNothingElse) {
    setUpCompany();
    QDir dir(folder());
    ASSERT_TRUE(dir.mkpath("."));
    // What a copy killed part-way leaves: its half-written file and SQLite's journal beside it.
    const QStringList leftovers = {"quenlo_backup_2026-12-14T09-17-52.db.partial-qWeRtY",
                                   "quenlo_backup_2026-12-14T09-17-52.db.partial-qWeRtY-journal",
                                   "quenlo_backup_2026-11-02T18-40-03.db.partial-AbCdEf"};
    // Names that only look alike, and what else the operator keeps there.
    const QStringList others = {"quenlo_backup_2026-10-01T08-00-00.db",
                                "notes.partial.txt",
                                "report.partial-abc",
                                "report.partial-abcdefg",
                                "partial-AbCdEf",
                                ".partial-AbCdEf"};
    for (const QString& name : leftovers + others) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("half a copy");
    }
    ASSERT_TRUE(dir.mkpath("folder.db.partial-XyZxYz"));
    ASSERT_TRUE(QFile::link(dir.filePath("notes.partial.txt"), dir.filePath("link.db.partial-LnKlNk")));

    backup::snapshotDatabase(db(), folder(), "quenlo_backup_2026-12-15T10-00-00.db");

    QStringList expected = others;
    expected << "quenlo_backup_2026-12-15T10-00-00.db"
             << "folder.db.partial-XyZxYz"
             << "link.db.partial-LnKlNk";
    expected.sort();
    QStringList found = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    found.sort();
    EXPECT_EQ(found, expected);
    for (const QString& name : others) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "half a copy") << name.toStdString();
    }
}

} // namespace
