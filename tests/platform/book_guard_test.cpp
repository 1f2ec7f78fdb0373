// One program per book: the lock beside the book and the socket a later start knocks on, first in
// this process (a held lock, an answer, no answer), then with the program itself started twice on
// one data folder, and once more after the first was killed and left its lock behind.
#include "platform/book_guard.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

using platform::BookGuard;

namespace {

TEST(BookGuard, TheFirstStartHoldsTheBookAndALaterOneIsAnsweredFromIt) {
    QTemporaryDir dir;
    const QString book = dir.filePath("quenlo_erp.db");
    BookGuard first(book);
    ASSERT_EQ(first.claim(), BookGuard::Start::First);
    EXPECT_TRUE(QFile::exists(book + ".lock"));
    EXPECT_EQ(first.lockPath(), book + ".lock");
    QSignalSpy asked(&first, &BookGuard::activationRequested);

    // The later start waits for its answer; this thread's event loop gives it.
    BookGuard::Start later = BookGuard::Start::First;
    std::unique_ptr<QThread> thread(QThread::create([&] { later = BookGuard(book).claim(10000); }));
    thread->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return thread->isFinished(); }, 20000));
    EXPECT_EQ(later, BookGuard::Start::Answered);
    EXPECT_EQ(asked.size(), 1);
    EXPECT_FALSE(QFile::exists(book)); // neither start opened the book itself
}

TEST(BookGuard, AHolderThatDoesNotAnswerIsReportedAsSuch) {
    QTemporaryDir dir;
    const QString book = dir.filePath("quenlo_erp.db");
    // A holder that never listens: the lock is taken, the socket is not there.
    QLockFile held(book + ".lock");
    held.setStaleLockTime(0);
    ASSERT_TRUE(held.tryLock(0));
    EXPECT_EQ(BookGuard(book).claim(500), BookGuard::Start::NotAnswered);
    EXPECT_TRUE(held.isLocked());
}

TEST(BookGuard, EachDataFolderHasASocketOfItsOwn) {
    QTemporaryDir a;
    QTemporaryDir b;
    EXPECT_NE(BookGuard::serverName(a.path()), BookGuard::serverName(b.path()));
    // The same folder by another spelling is the same book.
    EXPECT_EQ(BookGuard::serverName(a.path()), BookGuard::serverName(a.path() + "/."));
    EXPECT_TRUE(BookGuard::serverName(a.path()).startsWith("velquor-"));
}

// The program itself, on a data folder of its own.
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

    QString folder() const { return m_home.filePath("Velquor"); }
    QString book() const { return QDir(folder()).filePath("quenlo_erp.db"); }

    QProcess& start() {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", m_home.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process->setProcessEnvironment(env);
        process->start(QStringLiteral(QUENLO_EXECUTABLE), {});
        EXPECT_TRUE(process->waitForStarted(60000)) << process->errorString().toStdString();
        m_started.push_back(std::move(process));
        m_said.append(QByteArray());
        return *m_started.back();
    }
    // Everything a started program wrote to its console so far.
    QString said(int index) {
        m_said[index] += m_started.at(index)->readAllStandardError();
        return QString::fromUtf8(m_said.at(index));
    }
    // Starts the program once more and expects it to find the book open: it ends by itself,
    // saying so, and the one at `running` is asked for its window.
    void expectSecondStartAnswered(int running) {
        const int asked = said(running).count(BookGuard::kActivationLine);
        QProcess& later = start();
        const int index = int(m_started.size()) - 1;
        ASSERT_TRUE(later.waitForFinished(60000));
        EXPECT_EQ(later.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(later.exitCode(), 0) << said(index).toStdString();
        EXPECT_TRUE(said(index).contains(BookGuard::alreadyOpenLine(folder()))) << said(index).toStdString();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return said(running).count(BookGuard::kActivationLine) > asked; }, 30000))
            << said(running).toStdString();
    }
    QByteArray bytesOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_home;
    std::vector<std::unique_ptr<QProcess>> m_started;
    QList<QByteArray> m_said;
};

TEST_F(ProgramStartTest, ASecondStartBringsTheFirstToTheFrontAndLeavesTheBookAlone) {
    start();
    // Under the sanitizers the first start takes a while to open (and create) its book.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(book()); }, 120000)) << said(0).toStdString();
    // Once it has answered a later start it stands in its event loop, done with the book for now.
    expectSecondStartAnswered(0);

    const QByteArray bookBefore = bytesOf(book());
    const QStringList filesBefore = QDir(folder()).entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(bookBefore.isEmpty());
    expectSecondStartAnswered(0);
    EXPECT_EQ(bytesOf(book()), bookBefore);
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files, QDir::Name), filesBefore);
    EXPECT_EQ(m_started.at(0)->state(), QProcess::Running);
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

} // namespace
