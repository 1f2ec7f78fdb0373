// The check of a book's pages at start: a sound book passes; one with a page overwritten is said
// to be damaged, with the newest backup named, and takes no posting (nor any other write) from
// then on. A book that lacks one of its tables is refused at its opening.
#include "base/errors.h"
#include "data/database_backup.h"
#include "data/database_helper/schema_check.h"
#include "support/company_fixture.h"
#include "support/fresh_database.h"
#include "support/schema_probe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace testing_support;

namespace {

class BookCheckTest : public FreshDatabaseTest {
protected:
    // A set-up company with enough vouchers that their table spans many pages.
    void makeBook() {
        setUpCompany({.cash = 500});
        for (int i = 1; i <= 300; ++i)
            db().execute(
                "INSERT INTO inventory_vouchers (voucher_number, voucher_date, total_amount, "
                "payment_mode, voucher_direction, tax_regime) VALUES (?, '2026-12-01', 10.0, 'CASH', "
                "'OUTWARD', 'INDIAN_GST')",
                {QStringLiteral("INV/26-27/%1").arg(i, 4, 10, QLatin1Char('0'))});
    }
    std::optional<QString> checked() {
        DatabaseHelper::instance().startIntegrityCheck();
        return DatabaseHelper::instance().bookFault();
    }
};

TEST_F(BookCheckTest, ASoundBookPassesAndTakesPostings) {
    makeBook();
    EXPECT_EQ(checked(), std::nullopt);
    EXPECT_TRUE(DatabaseHelper::instance().integrityCheckFinished());
    const qint64 headers = countRows(db(), "voucher_headers");
    DatabaseHelper::instance().executeExpensePayment(1001, "TEA", 1001, 10.0);
    EXPECT_EQ(countRows(db(), "voucher_headers"), headers + 1);
}

TEST_F(BookCheckTest, ABookWithAPageOverwrittenIsDamagedAndTakesNoPosting) {
    makeBook();
    // An older backup, and the newest one.
    const QString folder = m_dir.filePath("userdata/QuenloERP_Backups");
    backup::snapshotDatabase(db(), folder, "quenlo_backup_2026-12-01T09-00-00.db");
    backup::snapshotDatabase(db(), folder, "quenlo_backup_2026-12-14T09-17-52.db");
    const auto madeAt = [&folder](const QString& name, const QDateTime& at) {
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(at, QFileDevice::FileModificationTime));
    };
    madeAt("quenlo_backup_2026-12-01T09-00-00.db", QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
    madeAt("quenlo_backup_2026-12-14T09-17-52.db", QDateTime(QDate(2026, 12, 14), QTime(9, 17)));
    db().execute("UPDATE company_profile SET backup_path = ?", {folder});
    const qint64 headers = countRows(db(), "voucher_headers");
    reopen();
    overwriteRootPage(dbPath(), "inventory_vouchers");

    const std::optional<QString> fault = checked();
    ASSERT_TRUE(fault.has_value());
    EXPECT_TRUE(fault->startsWith("This book is damaged: SQLite's check of its pages found \""))
        << fault->toStdString();
    EXPECT_TRUE(fault->endsWith("\". No posting is taken into it. The newest backup of the book is " +
                                QDir(folder).filePath("quenlo_backup_2026-12-14T09-17-52.db") +
                                ", of 2026-12-14 09:17."))
        << fault->toStdString();

    try {
        DatabaseHelper::instance().executeExpensePayment(1001, "TEA", 1001, 10.0);
        ADD_FAILURE() << "the posting was taken";
    } catch (const BookFault& refused) {
        EXPECT_EQ(refused.message(), *fault);
    }
    // Nor does a write of any other kind reach it.
    EXPECT_THROW(db().execute("UPDATE company_profile SET phone = '2'"), sqlite::DatabaseError);
    EXPECT_EQ(countRows(db(), "voucher_headers"), headers);
}

TEST_F(BookCheckTest, ABookWithoutOneOfItsTablesIsRefusedAtItsOpening) {
    makeBook();
    db().execute("DROP TABLE party_outstanding_ledger");
    reopen();
    QFile file(dbPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    try {
        db();
        ADD_FAILURE() << "opened";
    } catch (const BookFault& fault) {
        EXPECT_TRUE(fault.message().startsWith(
            "This book is incomplete: it has no table party_outstanding_ledger, "
            "so nothing can be posted into it. No backup of the book was found in "))
            << fault.message().toStdString();
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

// The copy on close stands as the newest backup: a sound book is copied, a book the check found
// damaged never is, so the copy the operator would go back to stays a sound one.
TEST_F(BookCheckTest, ABookFoundDamagedIsNotCopiedOnClose) {
    makeBook();
    const QString folder = m_dir.filePath("userdata/QuenloERP_Backups");
    db().execute("UPDATE company_profile SET auto_backup_on_close = 1, backup_path = ?", {folder});
    ASSERT_EQ(checked(), std::nullopt);
    const std::optional<QString> sound =
        DatabaseHelper::instance().backupOnClose(QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
    ASSERT_TRUE(sound.has_value());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({*sound}));

    reopen();
    overwriteRootPage(dbPath(), "inventory_vouchers");
    ASSERT_TRUE(checked().has_value());
    EXPECT_EQ(DatabaseHelper::instance().backupOnClose(QDateTime(QDate(2026, 12, 15), QTime(18, 0))),
              std::nullopt);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({*sound}));
}

// A check that SQLite stops with an error rather than a line of what it found says that error:
// a file it cannot read as a book is never taken for a sound one.
TEST_F(BookCheckTest, ACheckStoppedByAnErrorSaysTheError) {
    makeBook();
    reopen();
    const QString notABook = m_dir.filePath("not_a_book.db");
    {
        QFile file(notABook);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(8192, 'x'));
    }
    // A book whose first page, past its header, no longer holds its tables.
    const QString noSchema = m_dir.filePath("no_schema.db");
    ASSERT_TRUE(QFile::copy(dbPath(), noSchema));
    {
        QFile file(noSchema);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(100));
        file.write(QByteArray(3996, char(0x5a)));
    }
    for (const QString& path : {notABook, noSchema}) {
        SCOPED_TRACE(path.toStdString());
        // What SQLite itself says when it is asked to read the file.
        QString said;
        try {
            sqlite::Database::openPlain(path)->rawQueryFirst("SELECT count(*) FROM sqlite_master");
        } catch (const std::exception& e) {
            said = QString::fromUtf8(e.what());
        }
        ASSERT_FALSE(said.isEmpty()) << "the file reads as a sound book";
        const QString found = SchemaCheck::run(path);
        EXPECT_FALSE(found.isEmpty());
        EXPECT_TRUE(said.contains(found)) << found.toStdString() << " / " << said.toStdString();
    }
}

} // namespace
