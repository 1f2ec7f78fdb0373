// The lock beside the book and the socket a later start knocks on. The lock never goes stale with
// age (the program holds it for a whole working day): only a holder that no longer runs leaves one
// that a new start takes over.
#include "platform/book_guard.h"

#include "platform/platform.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

namespace platform {

namespace {

const QByteArray kRaise = QByteArrayLiteral("raise\n");
const QByteArray kRaised = QByteArrayLiteral("raised\n");
// Nothing a later start sends is longer; anything longer is not one of ours.
constexpr qint64 kLongestRequest = 64;

QString folderKey(const QString& folder) {
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

BookGuard::BookGuard(const QString& bookPath, QObject* parent)
    : QObject(parent), m_folder(QFileInfo(bookPath).absolutePath()),
      m_lock(bookPath + QStringLiteral(".lock")) {
    m_lock.setStaleLockTime(0);
}

BookGuard::~BookGuard() = default;

QString BookGuard::serverName(const QString& dataFolder) {
    const QByteArray hash =
        QCryptographicHash::hash(folderKey(dataFolder).toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("velquor-") + QString::fromLatin1(hash.left(32));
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

BookGuard::Start BookGuard::claim(int answerMs) {
    QDir().mkpath(m_folder);
    if (m_lock.tryLock(0)) {
        listen();
        return Start::First;
    }
    if (m_lock.error() != QLockFile::LockFailedError) {
        // No lock file can be written here at all: the book's own file will say why when it is
        // opened; refusing to start over the lock alone would help no one.
        log(QStringLiteral("The lock beside the book cannot be taken: %1").arg(m_lock.fileName()));
        return Start::First;
    }

    QLocalSocket socket;
    socket.connectToServer(serverName(m_folder));
    if (!socket.waitForConnected(answerMs))
        return Start::NotAnswered;
    QElapsedTimer elapsed;
    elapsed.start();
    socket.write(kRaise);
    QByteArray reply;
    while (!reply.contains('\n') && reply.size() < kLongestRequest) {
        const qint64 left = answerMs - elapsed.elapsed();
        if (left <= 0 || !socket.waitForReadyRead(int(left)))
            return Start::NotAnswered;
        reply += socket.readAll();
    }
    return reply == kRaised ? Start::Answered : Start::NotAnswered;
}

void BookGuard::listen() {
    const QString name = serverName(m_folder);
    // The lock is ours: a socket left under this name belongs to a holder that crashed.
    QLocalServer::removeServer(name);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &BookGuard::answer);
    if (!m_server->listen(name))
        log(QStringLiteral("Later starts cannot reach this program: %1").arg(m_server->errorString()));
}

void BookGuard::answer() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > kLongestRequest)
                    socket->disconnectFromServer();
                return;
            }
            const bool raise = socket->readLine(kLongestRequest) == kRaise;
            if (raise)
                socket->write(kRaised);
            // Written data still goes out before the connection closes.
            socket->disconnectFromServer();
            if (raise)
                Q_EMIT activationRequested();
        });
    }
}

} // namespace platform
