// The lock beside the book and the socket a later start knocks on. The lock never goes stale with
// age (the program holds it for a whole working day): only a holder that no longer runs leaves one
// that a new start takes over.
#include "platform/book_guard.h"

#include "platform/platform.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

const QByteArray kRaise = QByteArrayLiteral("raise\n");
const QByteArray kRaised = QByteArrayLiteral("raised\n");
// Nothing a later start sends is longer; anything longer is not one of ours.
constexpr qint64 kLongestRequest = 64;
// A socket's path must fit the address of a local socket (108 bytes), and the server binds it
// first under a longer temporary name beside it.
constexpr qsizetype kLongestSocketPath = 90;
// Between two tries of a later start whose holder does not listen yet.
constexpr int kRetryMs = 25;

QString folderKey(const QString& folder) {
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// A folder this user owns and no one else may write to: nobody else can put a socket in it.
bool isPrivateFolder(const QString& folder) {
    struct stat st {};
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    return st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Why no file can be written in `folder`: what the system says when one is tried (a read-only
// disk, a full one, no permission), or empty when a file can be written after all.
QString writeFault(const QString& folder) {
    if (::access(QFile::encodeName(folder).constData(), W_OK) != 0)
        return systemError(errno);
    const QByteArray probe =
        QFile::encodeName(QDir(folder).filePath(QStringLiteral(".lock-probe-%1").arg(::getpid())));
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return systemError(errno);
    // As much as a lock file holds: a full disk refuses the bytes, not the name.
    const QByteArray bytes(256, 'x');
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    const int error = errno;
    const bool synced = written && ::fsync(fd) == 0;
    const int syncError = errno;
    ::close(fd);
    ::unlink(probe.constData());
    if (!written)
        return systemError(error);
    if (!synced)
        return systemError(syncError);
    return QString();
}

// Makes `folder` and every missing folder above it, one level at a time, so that a failure is
// told by the call that failed: a missing folder under one this user may not write to says so,
// not that the next level down does not exist. Yields 0, or that call's error.
int makeFolders(const QString& folder) {
    const QString path = QFileInfo(folder).absoluteFilePath();
    QStringList missing;
    for (QString at = path; !QFileInfo::exists(at); at = QFileInfo(at).absolutePath()) {
        missing.prepend(at);
        if (QFileInfo(at).absolutePath() == at)
            break;
    }
    for (const QString& level : missing) {
        // The folders above are made as any program's (the mask applies); the data folder is set
        // to this user's alone once it stands.
        if (::mkdir(QFile::encodeName(level).constData(), 0777) == 0)
            continue;
        const int error = errno;
        // Another start may have made it in between.
        if (error != EEXIST || !QFileInfo(level).isDir())
            return error;
    }
    return 0;
}

// Whether any process holds the lock file at `lockPath`: a holder keeps a lock of the system's on
// it for as long as it runs, whoever its process id may name now. Takes that lock for an instant
// when no one holds it.
bool lockIsHeld(const QString& lockPath) {
    const int fd = ::open(QFile::encodeName(lockPath).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno != ENOENT;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

// The address of the local socket at `path`, or false when the path is too long for one.
bool socketAddress(const QByteArray& path, sockaddr_un* address) {
    *address = sockaddr_un{};
    address->sun_family = AF_UNIX;
    if (size_t(path.size()) >= sizeof address->sun_path)
        return false;
    std::memcpy(address->sun_path, path.constData(), size_t(path.size()) + 1);
    return true;
}

// Binds and listens on a local socket at `path` that only this user may connect to, as
// QLocalServer does for its user-only option: bound under a temporary name in a new folder of its
// own beside `path` (made this user's alone), then renamed into place. Yields the descriptor, or
// -1 with the reason in `fault`.
int bindSocket(const QString& path, QString* fault) {
    const QByteArray target = QFile::encodeName(path);
    // The lock is ours and nobody answered: a socket left under this name belongs to a holder that
    // crashed.
    ::unlink(target.constData());
    QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath()) + "/.velquor-XXXXXX";
    if (!::mkdtemp(folder.data())) {
        *fault = systemError(errno);
        return -1;
    }
    const QByteArray temporary = folder + "/s";
    sockaddr_un address;
    int fd = -1;
    const auto failed = [&](int error) {
        *fault = systemError(error);
        if (fd >= 0)
            ::close(fd);
        ::unlink(temporary.constData());
        ::rmdir(folder.constData());
        return -1;
    };
    if (!socketAddress(temporary, &address))
        return failed(ENAMETOOLONG);
    fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return failed(errno);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(temporary.constData(), S_IRWXU) != 0 || ::listen(fd, SOMAXCONN) != 0 ||
        ::rename(temporary.constData(), target.constData()) != 0)
        return failed(errno);
    ::rmdir(folder.constData());
    return fd;
}

} // namespace

// Answers later starts on the guard's own thread; asks the guard, on the guard's thread, to raise
// the window. Plain sockets with the event loop's notifiers: the start does not load a network
// library for the one line a later start sends.
class BookGuardListener : public QObject {
public:
    explicit BookGuardListener(BookGuard* guard) : m_guard(guard) {}

    ~BookGuardListener() override {
        // The notifiers go before the descriptors they watch are closed.
        qDeleteAll(findChildren<QSocketNotifier*>());
        for (const auto& [client, received] : m_received)
            ::close(client);
        if (m_fd >= 0)
            ::close(m_fd);
    }

    // Runs on the listener's thread: takes over the socket bound at `fd`. Yields why later starts
    // cannot reach this program, or empty.
    QString listen(int fd) {
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) {
            const QString fault = systemError(errno);
            ::close(fd);
            return fault;
        }
        m_fd = fd;
        auto* incoming = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
        connect(incoming, &QSocketNotifier::activated, this, &BookGuardListener::accept);
        return QString();
    }

private:
    void accept() {
        for (;;) {
            const int client = ::accept4(m_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (client < 0) {
                if (errno == EINTR)
                    continue;
                return; // none left waiting (or one gave up before it was taken)
            }
            m_received[client];
            auto* readable = new QSocketNotifier(qintptr(client), QSocketNotifier::Read, this);
            connect(readable, &QSocketNotifier::activated, this,
                    [this, client, readable] { read(client, readable); });
        }
    }

    void read(int client, QSocketNotifier* readable) {
        QByteArray& received = m_received[client];
        char buffer[kLongestRequest + 1];
        while (!received.contains('\n') && received.size() <= kLongestRequest) {
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got > 0) {
                received.append(buffer, qsizetype(got));
                continue;
            }
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return; // the rest of the line is still on its way
            // The other side has gone, or the connection failed: nothing more will come.
            close(client, readable);
            return;
        }
        const qsizetype end = received.indexOf('\n');
        // A line longer than any a later start sends is not one of ours.
        const bool raise = end >= 0 && received.left(end + 1) == kRaise;
        if (raise)
            ::send(client, kRaised.constData(), size_t(kRaised.size()), MSG_NOSIGNAL);
        // What was sent still goes out before the connection closes.
        close(client, readable);
        if (raise)
            QMetaObject::invokeMethod(
                m_guard, [guard = m_guard] { Q_EMIT guard->activationRequested(); }, Qt::QueuedConnection);
    }

    void close(int client, QSocketNotifier* readable) {
        readable->setEnabled(false);
        readable->deleteLater();
        m_received.erase(client);
        ::close(client);
    }

    BookGuard* m_guard;
    int m_fd = -1;
    // What each connection has sent so far, by its descriptor.
    std::map<int, QByteArray> m_received;
};

BookGuard::BookGuard(const QString& bookPath, QObject* parent)
    : QObject(parent), m_bookPath(QFileInfo(bookPath).absoluteFilePath()),
      m_folder(QFileInfo(bookPath).absolutePath()), m_lock(bookPath + QStringLiteral(".lock")) {
    m_lock.setStaleLockTime(0);
}

BookGuard::~BookGuard() {
    if (!m_thread)
        return;
    // The server closes (and removes its socket) on the thread it listens on, as that thread ends.
    m_listener->deleteLater();
    m_thread->quit();
    m_thread->wait();
    // The server was given the socket already bound: its name is for this guard to remove.
    ::unlink(QFile::encodeName(m_socketPath).constData());
}

QString BookGuard::socketPath(const QString& bookPath) {
    const QFileInfo book(bookPath);
    const QString beside = book.absoluteFilePath() + QStringLiteral(".sock");
    if (QFile::encodeName(beside).size() <= kLongestSocketPath && isPrivateFolder(book.absolutePath()))
        return beside;
    // Qt makes sure the runtime folder is this user's alone (mode 0700), or gives none.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return QString();
    const QByteArray hash =
        QCryptographicHash::hash(folderKey(book.absolutePath()).toUtf8(), QCryptographicHash::Sha256).toHex();
    return QDir(runtime).filePath(QStringLiteral("velquor-") + QString::fromLatin1(hash.left(32)));
}

QString BookGuard::alreadyOpenLine(const QString& dataFolder) {
    return QStringLiteral("Velquor is already open on the book in %1.")
        .arg(QDir::toNativeSeparators(dataFolder));
}

QString BookGuard::notAnsweringText(const QString& dataFolder) {
    return QStringLiteral("Velquor is already open on the book in %1, but it does not answer. Close it, or "
                          "wait until it answers, before starting it again.")
        .arg(QDir::toNativeSeparators(dataFolder));
}

QString BookGuard::cannotLockText(const QString& dataFolder, const QString& reason) {
    return QStringLiteral("Velquor cannot open the book in %1: the lock beside it cannot be written (%2). "
                          "Make the folder writable, or free space on its disk, and start it again.")
        .arg(QDir::toNativeSeparators(dataFolder), reason);
}

BookGuard::Start BookGuard::claim(int deadlineMs) {
    QElapsedTimer clock;
    clock.start();
    if (!QFileInfo(m_folder).isDir()) {
        if (const int error = makeFolders(m_folder); error != 0) {
            m_refusal = systemError(error);
            return Start::Refused;
        }
        // A new data folder holds the books of one user: nobody else reads or writes in it.
        QFile::setPermissions(m_folder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    m_socketPath = socketPath(m_bookPath);

    for (;;) {
        if (m_lock.tryLock(0)) {
            // A program can still run on this book without its lock, when the lock file was
            // deleted under it: one that answers keeps the book, and its socket stays as it is.
            const Answer answer = ask(deadlineMs, clock);
            if (answer != Answer::NoOne) {
                m_lock.unlock();
                return answer == Answer::Raised ? Start::Answered : Start::NotAnswered;
            }
            listen();
            return Start::First;
        }
        if (m_lock.error() != QLockFile::LockFailedError) {
            const QString fault = writeFault(m_folder);
            m_refusal = fault.isEmpty() ? QStringLiteral("the lock file cannot be created") : fault;
            return Start::Refused;
        }
        // A lock whose holder has ended is taken over unless the folder keeps it from being
        // removed (made read-only since): no program will ever answer for it.
        const bool ended = holderHasEnded();
        if (ended) {
            if (const QString fault = writeFault(m_folder); !fault.isEmpty()) {
                m_refusal = fault;
                return Start::Refused;
            }
            // The lock file alone cannot tell a process that took over the number of its holder
            // from the holder itself; the system's lock on it can.
            m_lock.removeStaleLockFile();
        } else if (const Answer answer = ask(deadlineMs, clock); answer != Answer::NoOne) {
            return answer == Answer::Raised ? Start::Answered : Start::NotAnswered;
        }
        // The holder has taken the lock but does not listen yet, or has just ended: try again.
        if (clock.elapsed() + kRetryMs > deadlineMs) {
            if (ended) {
                m_refusal = QStringLiteral("the lock of a program that has ended cannot be removed");
                return Start::Refused;
            }
            return Start::NotAnswered;
        }
        QThread::msleep(kRetryMs);
    }
}

BookGuard::Answer BookGuard::ask(qint64 deadlineMs, const QElapsedTimer& clock) const {
    // No socket under the name: nobody listens, and no connection need be tried.
    if (m_socketPath.isEmpty() || !QFileInfo::exists(m_socketPath))
        return Answer::NoOne;
    sockaddr_un address;
    if (!socketAddress(QFile::encodeName(m_socketPath), &address))
        return Answer::NoOne;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return Answer::NoOne;
    const auto answer = [fd](Answer a) {
        ::close(fd);
        return a;
    };
    const auto left = [&] { return deadlineMs - clock.elapsed(); };
    // A local connection is made or refused at once; only a server too busy to take it (its queue
    // of connections full) keeps a later start trying until the deadline.
    while (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN || left() <= 0)
            return answer(Answer::NoOne);
        ::poll(nullptr, 0, int(std::min<qint64>(kRetryMs, left())));
    }
    if (::send(fd, kRaise.constData(), size_t(kRaise.size()), MSG_NOSIGNAL) != kRaise.size())
        return answer(Answer::Silent);
    QByteArray reply;
    char buffer[kLongestRequest];
    while (!reply.contains('\n') && reply.size() < kLongestRequest) {
        if (left() <= 0)
            return answer(Answer::Silent);
        pollfd readable{fd, POLLIN, 0};
        const int ready = ::poll(&readable, 1, int(left()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return answer(Answer::Silent);
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
            continue;
        // Closed before a whole line came: not an answer.
        if (got <= 0)
            return answer(Answer::Silent);
        reply.append(buffer, qsizetype(got));
    }
    return answer(reply == kRaised ? Answer::Raised : Answer::Silent);
}

bool BookGuard::holderHasEnded() {
    qint64 pid = 0;
    QString host;
    QString application;
    if (!m_lock.getLockInfo(&pid, &host, &application) || pid <= 0)
        return false;
    // A holder on another machine (a shared folder) cannot be asked after.
    if (host != QSysInfo::machineHostName())
        return false;
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return true;
    // The process it names runs, but does not hold this lock: a copy of the program on another
    // book (the lock came along with a copied folder), or one that took over its number.
    return !lockIsHeld(m_lock.fileName());
}

void BookGuard::listen() {
    if (m_socketPath.isEmpty()) {
        log(QStringLiteral("Later starts cannot reach this program: no folder of this user's own holds its "
                           "socket."));
        return;
    }
    // The socket is bound before the claim returns, so a later start always finds it; connections
    // made before the listener's thread takes it over wait their turn. The start does not wait for
    // that thread.
    QString fault;
    const int fd = bindSocket(m_socketPath, &fault);
    if (fd < 0) {
        log(QStringLiteral("Later starts cannot reach this program: %1").arg(fault));
        return;
    }
    m_thread = new QThread(this);
    m_thread->setObjectName(QStringLiteral("book guard"));
    m_listener = new BookGuardListener(this);
    m_listener->moveToThread(m_thread);
    m_thread->start();
    QMetaObject::invokeMethod(
        m_listener,
        [listener = m_listener, guard = this, fd] {
            const QString fault = listener->listen(fd);
            if (!fault.isEmpty())
                QMetaObject::invokeMethod(
                    guard,
                    [fault] { log(QStringLiteral("Later starts cannot reach this program: %1").arg(fault)); },
                    Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

} // namespace platform
