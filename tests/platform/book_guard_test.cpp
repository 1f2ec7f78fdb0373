// One program per book, in this process: the lock beside the book and the socket a later start
// knocks on (a held lock, an answer, no answer, a holder not listening yet, a lock deleted under
// its holder, a lock that cannot be written), and where the socket lives.
#include "platform/book_guard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

#include <sys/stat.h>

using platform::BookGuard;

namespace {

// A later start, claiming on a thread of its own while this thread's event loop answers for the
// holder.
class LaterStart {
public:
    LaterStart(const QString& book, int deadlineMs)
        : m_thread(
              QThread::create([this, book, deadlineMs] { m_result = BookGuard(book).claim(deadlineMs); })) {
        m_thread->start();
    }
    BookGuard::Start result() {
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_thread->isFinished(); }, 30000));
        return m_result;
    }

private:
    BookGuard::Start m_result = BookGuard::Start::First;
    std::unique_ptr<QThread> m_thread;
};

TEST(BookGuard, TheFirstStartHoldsTheBookAndALaterOneIsAnsweredFromIt) {
    QTemporaryDir dir;
    const QString book = dir.filePath("quenlo_erp.db");
    BookGuard first(book);
    ASSERT_EQ(first.claim(), BookGuard::Start::First);
    EXPECT_TRUE(QFile::exists(book + ".lock"));
    EXPECT_EQ(first.lockPath(), book + ".lock");
    QSignalSpy asked(&first, &BookGuard::activationRequested);

    EXPECT_EQ(LaterStart(book, 10000).result(), BookGuard::Start::Answered);
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked.size() == 1; }, 10000));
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

// Two starts at one instant: the one that took the lock may not listen yet when the other first
// knocks, so the other knocks again until its deadline.
TEST(BookGuard, ALaterStartWaitsForAHolderThatDoesNotListenYet) {
    QTemporaryDir dir;
    const QString book = dir.filePath("quenlo_erp.db");
    QLockFile held(book + ".lock");
    held.setStaleLockTime(0);
    ASSERT_TRUE(held.tryLock(0));
    LaterStart later(book, 10000);
    QTest::qWait(300);
    // The holder comes to listen, and answers as a holder does.
    QLocalServer holder;
    ASSERT_TRUE(holder.listen(BookGuard::socketPath(book))) << holder.errorString().toStdString();
    QObject::connect(&holder, &QLocalServer::newConnection, [&holder] {
        QLocalSocket* socket = holder.nextPendingConnection();
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
            if (socket->readAll() == "raise\n")
                socket->write("raised\n");
            socket->disconnectFromServer();
        });
    });
    EXPECT_EQ(later.result(), BookGuard::Start::Answered);
}

// Deleting the lock file does not end the program that holds the book: a later start takes the
// lock, finds that program on the socket and leaves the book (and the socket) to it.
TEST(BookGuard, ALockDeletedUnderItsHolderStillMakesLaterStartsDefer) {
    QTemporaryDir dir;
    const QString book = dir.filePath("quenlo_erp.db");
    BookGuard first(book);
    ASSERT_EQ(first.claim(), BookGuard::Start::First);
    QSignalSpy asked(&first, &BookGuard::activationRequested);
    const QString socket = BookGuard::socketPath(book);
    ASSERT_TRUE(QFileInfo::exists(socket));

    ASSERT_TRUE(QFile::remove(book + ".lock"));
    EXPECT_EQ(LaterStart(book, 10000).result(), BookGuard::Start::Answered);
    EXPECT_TRUE(QFileInfo::exists(socket));
    EXPECT_FALSE(QFile::exists(book + ".lock")); // the later start gave back the lock it took
    EXPECT_EQ(LaterStart(book, 10000).result(), BookGuard::Start::Answered);
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked.size() == 2; }, 10000));
}

TEST(BookGuard, ALockThatCannotBeWrittenIsRefusedWithTheSystemsReason) {
    QTemporaryDir dir;
    // The data folder would sit under a plain file.
    ASSERT_TRUE(QFile(dir.filePath("plain")).open(QIODevice::WriteOnly));
    const QString folder = dir.filePath("plain/Velquor");
    BookGuard guard(folder + "/quenlo_erp.db");
    EXPECT_EQ(guard.claim(), BookGuard::Start::Refused);
    EXPECT_EQ(guard.refusalReason(), "Not a directory");
    EXPECT_EQ(BookGuard::cannotLockText(folder, guard.refusalReason()),
              "Velquor cannot open the book in " + folder +
                  ": the lock beside it cannot be written (Not a directory). Make the folder writable, or "
                  "free space on its disk, and start it again.");
}

// A folder copied while the program ran on it brings the lock along, naming that program, which
// is alive but holds the other book: the copy's lock is stale and the start takes it over.
TEST(BookGuard, ALockNamingALiveProgramOnAnotherBookIsTakenOver) {
    QTemporaryDir dir;
    const QString original = dir.filePath("original/quenlo_erp.db");
    const QString copied = dir.filePath("copied/quenlo_erp.db");
    ASSERT_TRUE(QDir().mkpath(dir.filePath("original")));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("copied")));
    BookGuard running(original);
    ASSERT_EQ(running.claim(), BookGuard::Start::First);
    ASSERT_TRUE(QFile::copy(original + ".lock", copied + ".lock"));

    BookGuard next(copied);
    EXPECT_EQ(next.claim(5000), BookGuard::Start::First) << next.refusalReason().toStdString();
    // The original keeps its own lock and its program.
    EXPECT_EQ(BookGuard(original).claim(5000), BookGuard::Start::Answered);
}

// The socket is there, for its owner alone, the moment the claim returns, with nothing left of its
// making beside it; the guard's end takes it away. A socket a crashed holder left is replaced.
TEST(BookGuard, TheSocketIsInPlaceForItsOwnerAloneWhenTheClaimReturns) {
    QTemporaryDir dir;
    const QString book = dir.filePath("quenlo_erp.db");
    const QString socket = BookGuard::socketPath(book);
    ASSERT_TRUE(QFile(socket).open(QIODevice::WriteOnly)); // left by a holder that crashed
    {
        BookGuard first(book);
        ASSERT_EQ(first.claim(), BookGuard::Start::First);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(socket).constData(), &st), 0);
        EXPECT_TRUE(S_ISSOCK(st.st_mode));
        EXPECT_EQ(st.st_mode & 0077, 0u);
        EXPECT_EQ(
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList({"quenlo_erp.db.lock", "quenlo_erp.db.sock"}));
        // A knock that comes before the listener's thread runs is answered all the same.
        EXPECT_EQ(BookGuard(book).claim(5000), BookGuard::Start::Answered);
    }
    EXPECT_FALSE(QFileInfo::exists(socket));
}

// Only this user can put a socket beside the book; no other user can take the socket's name first.
TEST(BookGuard, TheSocketLivesWhereOnlyThisUserCanWrite) {
    QTemporaryDir a;
    QTemporaryDir b;
    const QString book = a.filePath("quenlo_erp.db");
    // QTemporaryDir makes its folder for its owner alone.
    EXPECT_EQ(BookGuard::socketPath(book), book + ".sock");

    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    ASSERT_FALSE(runtime.isEmpty());
    ASSERT_NE(QFileInfo(runtime).canonicalFilePath(), QFileInfo(QDir::tempPath()).canonicalFilePath());
    // A folder others may write to, and one whose socket path would not fit an address, use the
    // runtime folder, a name for each data folder.
    for (QTemporaryDir* dir : {&a, &b})
        ASSERT_TRUE(QFile::setPermissions(dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                           QFileDevice::ExeOwner | QFileDevice::WriteOther |
                                                           QFileDevice::ExeOther | QFileDevice::ReadOther));
    const QString shared = BookGuard::socketPath(book);
    EXPECT_TRUE(shared.startsWith(runtime + "/velquor-")) << shared.toStdString();
    EXPECT_NE(shared, BookGuard::socketPath(b.filePath("quenlo_erp.db")));
    // The same folder by another spelling is the same book.
    EXPECT_EQ(shared, BookGuard::socketPath(a.path() + "/./quenlo_erp.db"));

    const QString deep = b.filePath(QString(120, 'd'));
    ASSERT_TRUE(QDir().mkpath(deep));
    EXPECT_TRUE(BookGuard::socketPath(deep + "/quenlo_erp.db").startsWith(runtime + "/velquor-"));
}

} // namespace
