// One program per book with the program itself, started on a data folder of its own: a second
// start brings the first to the front, also when both start at one instant, when the lock file
// was deleted under the first, and when a stranger holds the socket name of the temporary folder;
// a lock left by a killed program is taken over, unless its folder has been made read-only since.
#include "data/sqlite/database.h"
#include "platform/book_guard.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <grp.h>
#include <memory>
#include <pwd.h>
#include <unistd.h>

using platform::BookGuard;

namespace {

class ProgramStartTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (const std::unique_ptr<QProcess>& p : m_started) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(30000);
            }
        }
    }

    QString folder() const { return QDir(m_home).filePath("Velquor"); }
    QString book() const { return QDir(folder()).filePath("quenlo_erp.db"); }

    // Starts the program, without waiting for it to run; `asNobody`: as the unprivileged user, for
    // a test run by root, whom no folder permission stops.
    QProcess& launch(bool asNobody = false) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", m_home);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process->setProcessEnvironment(env);
        if (const passwd* nobody = asNobody ? ::getpwnam("nobody") : nullptr) {
            const uid_t uid = nobody->pw_uid;
            const gid_t gid = nobody->pw_gid;
            process->setChildProcessModifier([uid, gid] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
                    ::_exit(99);
            });
        }
        process->start(asNobody ? copyForNobody() : QStringLiteral(QUENLO_EXECUTABLE), {});
        m_started.push_back(std::move(process));
        m_said.append(QByteArray());
        return *m_started.back();
    }
    // The build may stand in a folder only its owner can enter (a checkout in `mktemp -d`): the
    // unprivileged user runs a copy of the program from a folder anyone may enter.
    QString copyForNobody() {
        if (!m_nobodyCopy) {
            m_nobodyCopy = std::make_unique<QTemporaryDir>();
            const QFileDevice::Permissions open = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                  QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                  QFileDevice::ExeOther;
            QFile::setPermissions(m_nobodyCopy->path(), open);
            const QString copy = m_nobodyCopy->filePath(QStringLiteral("quenlo"));
            EXPECT_TRUE(QFile::copy(QStringLiteral(QUENLO_EXECUTABLE), copy));
            QFile::setPermissions(copy, open);
        }
        return m_nobodyCopy->filePath(QStringLiteral("quenlo"));
    }
    QProcess& start(bool asNobody = false) {
        QProcess& process = launch(asNobody);
        EXPECT_TRUE(process.waitForStarted(60000)) << process.errorString().toStdString();
        return process;
    }
    int indexOf(const QProcess& process) const {
        for (int i = 0; i < int(m_started.size()); ++i)
            if (m_started.at(i).get() == &process)
                return i;
        return -1;
    }
    // Everything a started program wrote to its console so far.
    QString said(int index) {
        m_said[index] += m_started.at(index)->readAllStandardError();
        return QString::fromUtf8(m_said.at(index));
    }
    // The program, once it has opened (and created) its book; under the sanitizers that takes a while.
    void startAndOpen() {
        start();
        const int index = int(m_started.size()) - 1;
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(book()); }, 120000))
            << said(index).toStdString();
    }
    // The later start `later` ends by itself, with 0, saying that the book is open, and never that
    // the holder does not answer.
    void expectDeferred(QProcess& later) {
        const int index = indexOf(later);
        // waitForFinished() says false for a process that has finished already.
        ASSERT_TRUE(later.state() == QProcess::NotRunning || later.waitForFinished(60000))
            << said(index).toStdString();
        EXPECT_EQ(later.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(later.exitCode(), 0) << said(index).toStdString();
        EXPECT_TRUE(said(index).contains(BookGuard::alreadyOpenLine(folder()))) << said(index).toStdString();
        EXPECT_FALSE(said(index).contains("does not answer")) << said(index).toStdString();
    }
    // Starts the program once more and expects it to find the book open: it ends by itself,
    // saying so, and the one at `running` is asked for its window.
    void expectSecondStartAnswered(int running) {
        const int asked = said(running).count(BookGuard::kActivationLine);
        expectDeferred(start());
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return said(running).count(BookGuard::kActivationLine) > asked; }, 30000))
            << said(running).toStdString();
    }
    QByteArray bytesOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    QString m_home = m_dir.path();
    std::vector<std::unique_ptr<QProcess>> m_started;
    std::unique_ptr<QTemporaryDir> m_nobodyCopy;
    QList<QByteArray> m_said;
};

TEST_F(ProgramStartTest, ASecondStartBringsTheFirstToTheFrontAndLeavesTheBookAlone) {
    startAndOpen();
    // Once it has answered a later start it stands in its event loop, done with the book for now.
    expectSecondStartAnswered(0);

    const QByteArray bookBefore = bytesOf(book());
    const QStringList filesBefore = QDir(folder()).entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(bookBefore.isEmpty());
    expectSecondStartAnswered(0);
    EXPECT_EQ(bytesOf(book()), bookBefore);
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files, QDir::Name), filesBefore);
    EXPECT_EQ(m_started.at(0)->state(), QProcess::Running);
    // The socket lives beside the book, in a folder only this user may write to.
    EXPECT_TRUE(QFileInfo(book() + ".sock").exists());
    EXPECT_EQ(QFileInfo(folder()).permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther), 0);
}

// Each time on a fresh data folder: one start holds the book, the other defers to it.
TEST_F(ProgramStartTest, TwoStartsAtOneInstantNeverRaiseAFalseAlarm) {
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        m_home = m_dir.filePath(QStringLiteral("round-%1").arg(round));
        ASSERT_TRUE(QDir().mkpath(m_home));
        QProcess& a = launch();
        QProcess& b = launch();
        ASSERT_TRUE(a.waitForStarted(60000));
        ASSERT_TRUE(b.waitForStarted(60000));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return a.state() == QProcess::NotRunning || b.state() == QProcess::NotRunning; }, 120000));
        QProcess& later = a.state() == QProcess::NotRunning ? a : b;
        QProcess& holder = &later == &a ? b : a;
        expectDeferred(later);
        EXPECT_EQ(holder.state(), QProcess::Running) << said(indexOf(holder)).toStdString();
        holder.kill();
        ASSERT_TRUE(holder.waitForFinished(30000));
    }
}

TEST_F(ProgramStartTest, ALockDeletedUnderARunningProgramStillMakesASecondStartDefer) {
    startAndOpen();
    ASSERT_TRUE(QFile::remove(book() + ".lock"));
    expectSecondStartAnswered(0);
    // The second start left the first one's socket where it was.
    expectSecondStartAnswered(0);
    EXPECT_EQ(m_started.at(0)->state(), QProcess::Running);
}

// The name the socket had in the shared temporary folder, where any user could take it first.
TEST_F(ProgramStartTest, ASocketNameTakenInTheTemporaryFolderDoesNotStopTheWindow) {
    QDir().mkpath(folder());
    const QByteArray hash =
        QCryptographicHash::hash(QFileInfo(folder()).canonicalFilePath().toUtf8(), QCryptographicHash::Sha256)
            .toHex();
    const QString oldName = QStringLiteral("velquor-") + QString::fromLatin1(hash.left(32));
    QLocalServer stranger;
    QLocalServer::removeServer(oldName);
    ASSERT_TRUE(stranger.listen(oldName)) << stranger.errorString().toStdString();
    int strangerAsked = 0;
    QObject::connect(&stranger, &QLocalServer::newConnection, [&] {
        QLocalSocket* socket = stranger.nextPendingConnection();
        ++strangerAsked;
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
            socket->write("raised\n");
            socket->disconnectFromServer();
        });
    });

    startAndOpen();
    expectSecondStartAnswered(0);
    EXPECT_EQ(strangerAsked, 0);
}

TEST_F(ProgramStartTest, ALockLeftByAKilledProgramIsTakenOver) {
    QProcess& crashed = start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(book()); }, 120000)) << said(0).toStdString();
    crashed.kill();
    ASSERT_TRUE(crashed.waitForFinished(30000));
    // Its lock (and its socket) stay behind.
    ASSERT_TRUE(QFile::exists(book() + ".lock"));

    QProcess& next = start();
    // The new start takes the lock over: its own process id stands in it.
    const QByteArray pid = QByteArray::number(next.processId());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return bytesOf(book() + ".lock").split('\n').value(0) == pid; }, 120000))
        << said(1).toStdString();
    // A later start finds the book open and is answered by the new holder.
    expectSecondStartAnswered(1);
    EXPECT_EQ(m_started.at(1)->state(), QProcess::Running);
    EXPECT_FALSE(said(1).contains(BookGuard::alreadyOpenLine(folder())));
}

// The data folder is missing and may not be made where it belongs: the start says that it may
// not (not that the folder is missing), also two levels down.
TEST_F(ProgramStartTest, AMissingDataFolderUnderAFolderThatMayNotBeWrittenIsRefusedWithItsReason) {
    const bool root = ::geteuid() == 0;
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                              QFileDevice::ReadOther | QFileDevice::ExeOther;
    const QString home = m_home;
    for (const QString& data : {home, home + "/share"}) {
        SCOPED_TRACE(data.toStdString());
        ASSERT_TRUE(QFile::setPermissions(home, readOnly));
        m_home = data;
        QProcess& started = start(root);
        const int index = indexOf(started);
        const QString refusal = BookGuard::cannotLockText(folder(), "Permission denied");
        ASSERT_TRUE(QTest::qWaitFor([&] { return said(index).contains(refusal); }, 120000))
            << said(index).toStdString();
        EXPECT_FALSE(QFileInfo::exists(folder()));
        started.kill();
        started.waitForFinished(30000);
    }
    m_home = home;
    QFile::setPermissions(home, readOnly | QFileDevice::WriteOwner);
}

// No program will answer for that lock, and without the lock the book is not opened: the start
// says why it cannot take it, and where.
TEST_F(ProgramStartTest, ALockLeftInAFolderMadeReadOnlyIsRefusedWithItsReason) {
    QProcess& crashed = start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(book()); }, 120000)) << said(0).toStdString();
    crashed.kill();
    ASSERT_TRUE(crashed.waitForFinished(30000));
    const QByteArray bookBefore = bytesOf(book());
    const bool root = ::geteuid() == 0;
    // Readable, searchable, not writable; root, whom that does not stop, starts it as nobody.
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                              QFileDevice::ReadOther | QFileDevice::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(m_home, readOnly | QFileDevice::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(folder(), readOnly));

    QProcess& next = start(root);
    const QString refusal = BookGuard::cannotLockText(folder(), "Permission denied");
    ASSERT_TRUE(QTest::qWaitFor([&] { return said(1).contains(refusal); }, 120000)) << said(1).toStdString();
    EXPECT_FALSE(said(1).contains("does not answer"));
    EXPECT_EQ(bytesOf(book()), bookBefore);
    next.kill();
    next.waitForFinished(30000);
    QFile::setPermissions(folder(), readOnly | QFileDevice::WriteOwner);
}

// The PDF page renderer, the printer and the update's codecs are modules loaded the first time a
// preview, a print or a package needs them: a start, to the setup wizard on a fresh folder or to the
// dashboard of a set-up book, maps none of them nor the libraries they bring. The network module comes with the first
// request: the setup wizard sends none, and the dashboard's update check asks only once its first
// screen is painted.
TEST_F(ProgramStartTest, AStartLoadsNeitherLazyModule) {
    const auto mapped = [](const QProcess& process) {
        QFile maps(QStringLiteral("/proc/%1/maps").arg(process.processId()));
        return maps.open(QIODevice::ReadOnly) ? QString::fromUtf8(maps.readAll()) : QString();
    };
    const QStringList lazy = {"libquenlo_pdf_pages", "libquenlo_update_codecs", "libpoppler", "libarchive",
                              "libsodium", "libquenlo_print", "libQt6PrintSupport"};
    QString wizardBook;
    for (const bool setUp : {false, true}) {
        SCOPED_TRACE(setUp ? "the dashboard" : "the setup wizard");
        m_home = m_dir.filePath(setUp ? QStringLiteral("dashboard") : QStringLiteral("wizard"));
        ASSERT_TRUE(QDir().mkpath(m_home));
        if (setUp) {
            // The book the first start made, with a company: the start goes to the dashboard.
            ASSERT_TRUE(QDir().mkpath(folder()));
            ASSERT_TRUE(QFile::copy(wizardBook, book()));
            const std::shared_ptr<sqlite::Database> db = sqlite::Database::openPlain(book());
            db->execute(QStringLiteral("INSERT INTO company_profile (company_name, phone) VALUES (?, ?)"),
                        {"ACME TRADERS", "9876543210"});
        }
        start();
        const int index = int(m_started.size()) - 1;
        // The socket beside the book is bound once the start holds the book.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(book() + ".sock"); }, 120000))
            << said(index).toStdString();
        // Once it answers a later start it stands in its event loop with its first screen up.
        expectSecondStartAnswered(index);
        const QString maps = mapped(*m_started.at(index));
        ASSERT_TRUE(maps.contains("libQt6Widgets")) << "the program's maps were not read";
        for (const QString& library : lazy)
            EXPECT_FALSE(maps.contains(library)) << library.toStdString();
        if (!setUp) {
            for (const char* library : {"libquenlo_http", "libQt6Network"})
                EXPECT_FALSE(maps.contains(QLatin1String(library))) << library;
        }
        for (const std::unique_ptr<QProcess>& p : m_started) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(30000);
            }
        }
        wizardBook = book();
    }
}

} // namespace
