// The backup on close: with the configuration's switch on, the exit on the dashboard and the
// window's close each leave a whole copy of the book in the backup folder, as the operator's copy
// makes it; with it off, none. A copy that fails is said, and the program ends all the same.
#include "presentation/dashboard/dashboard_screen.h"
#include "presentation/shell/velquor_app.h"
#include "presentation/widgets/navigator.h"
#include "support/fake_process_control.h"
#include "support/fresh_database.h"
#include "support/schema_probe.h"
#include "support/ui/dialog_answers.h"
#include "support/ui/screen_driver.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QToolButton>

using namespace testing_support;
using testing_support::ui::DialogAnswers;
using testing_support::ui::ScreenDriver;

namespace {

class CloseBackupTest : public FreshDatabaseTest {
protected:
    void SetUp() override {
        FreshDatabaseTest::SetUp();
        m_backups = m_dir.filePath("backups");
        db().execute("INSERT INTO company_profile (id, company_name, phone) VALUES (1, 'ACME', '1')");
        for (int i = 1; i <= 40; ++i)
            db().execute(
                "INSERT INTO voucher_headers (voucher_number, voucher_date, voucher_type) VALUES (?, "
                "'2026-12-15', 'JOURNAL')",
                {QStringLiteral("JRN/%1").arg(i)});
    }
    void setSwitch(bool on, const QString& folder) {
        db().execute("UPDATE company_profile SET auto_backup_on_close = ?, backup_path = ?",
                     {on ? 1 : 0, folder});
    }
    QStringList backups() const { return QDir(m_backups).entryList(QDir::Files); }
    // The exit on a dashboard in the program's window.
    void clickExit() {
        VelquorApp window;
        auto* dash = new DashboardScreen;
        window.navigator()->push(dash);
        window.show();
        QTest::mouseClick(dash->findChild<QToolButton*>("advancedSectionToggle"), Qt::LeftButton);
        QWidget* exitChip = ScreenDriver(dash).showing("Exit Application");
        ASSERT_NE(exitChip, nullptr);
        QTest::mouseClick(exitChip, Qt::LeftButton);
    }

    QString m_backups;
    ScopedFakeProcessControl m_process;
    DialogAnswers m_answers;
};

// The copy is the whole book, readable on its own.
void expectWholeCopyOf(sqlite::Database& book, const QString& path) {
    auto copy = sqlite::Database::openPlain(path);
    EXPECT_EQ(rowsAsText(*copy, "PRAGMA integrity_check"), QStringList({"ok"}));
    EXPECT_EQ(countRows(*copy, "voucher_headers"), countRows(book, "voucher_headers"));
    EXPECT_EQ(rowsAsText(*copy, "SELECT voucher_number FROM voucher_headers ORDER BY id"),
              rowsAsText(book, "SELECT voucher_number FROM voucher_headers ORDER BY id"));
}

TEST_F(CloseBackupTest, TheExitCopiesTheBookWhenTheSwitchIsOnAndNotWhenOff) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        QDir(m_backups).removeRecursively();
        m_process.log() = ProcessLog{};
        setSwitch(on, m_backups);

        clickExit();

        EXPECT_EQ(m_process.log().exitCodes, QList<int>({0}));
        EXPECT_TRUE(m_answers.messagesShown().isEmpty());
        if (!on) {
            EXPECT_EQ(backups(), QStringList());
            continue;
        }
        ASSERT_EQ(backups(), QStringList({"quenlo_backup_2026-12-15T10-30-00.db"}));
        expectWholeCopyOf(db(), QDir(m_backups).filePath(backups()[0]));
    }
}

TEST_F(CloseBackupTest, ClosingTheWindowCopiesTheBookWhenTheSwitchIsOn) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        QDir(m_backups).removeRecursively();
        setSwitch(on, m_backups);
        VelquorApp window;
        window.show();
        ASSERT_TRUE(window.close());
        EXPECT_EQ(backups().size(), on ? 1 : 0);
        if (on)
            expectWholeCopyOf(db(), QDir(m_backups).filePath(backups()[0]));
    }
}

TEST_F(CloseBackupTest, ACopyThatFailsIsSaidAndTheProgramEndsAllTheSame) {
    // The backup folder would stand under a plain file.
    const QString blocker = m_dir.filePath("plain");
    ASSERT_TRUE(QFile(blocker).open(QIODevice::WriteOnly));
    setSwitch(true, blocker + "/backups");

    clickExit();

    ASSERT_EQ(m_answers.messagesShown().size(), 1);
    EXPECT_EQ(m_answers.messagesShown()[0].text,
              "The backup on close could not be made: Backup folder could not be created: " + blocker +
                  "/backups. Velquor closes all the same; the book itself is as it was.");
    EXPECT_EQ(m_process.log().exitCodes, QList<int>({0}));
}

} // namespace
