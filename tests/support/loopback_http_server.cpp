// The loopback HTTP server.
#include "support/loopback_http_server.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace testing_support {

namespace {

QByteArray reasonOf(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}

} // namespace

// Port 0 lets the system pick a free port, so addresses must come from url(), which reads the
// chosen port back from the listening server.
LoopbackHttpServer::LoopbackHttpServer() : m_server(new QTcpServer(this)) {
    m_server->listen(QHostAddress::LocalHost, 0);
    connect(m_server, &QTcpServer::newConnection, this, &LoopbackHttpServer::accept);
}

// Held connections are aborted, not answered, so a client still waiting on a held body sees its
// connection drop once the server goes away.
LoopbackHttpServer::~LoopbackHttpServer() {
    for (const Held& held : m_held)
        if (held.socket)
            held.socket->abort();
}

QString LoopbackHttpServer::url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:") + QString::number(m_server->serverPort()) + path;
}

void LoopbackHttpServer::answer(const QString& path, LoopbackAnswer answer) {
    m_answers.insert(path, std::move(answer));
}

// Only the path of each stored target is compared, so "/a?x=1" and "/a?x=2" both count as requests
// for "/a".
QList<LoopbackRequest> LoopbackHttpServer::requestsFor(const QString& path) const {
    QList<LoopbackRequest> found;
    for (const LoopbackRequest& r : m_requests)
        if (QUrl(QString::fromUtf8(r.target)).path() == path)
            found.append(r);
    return found;
}

// A held socket the client already closed has been deleted, and its QPointer then reads null and
// is skipped.
void LoopbackHttpServer::releaseHeld() {
    for (const Held& held : m_held) {
        if (!held.socket)
            continue;
        held.socket->write(held.rest);
        held.socket->disconnectFromHost();
    }
    m_held.clear();
}

// Each socket gets reading, deletion on disconnect, and removal of its partial buffer when
// destroyed, so m_pending keeps no key for a deleted socket.
void LoopbackHttpServer::accept() {
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, this, [this, socket] { m_pending.remove(socket); });
    }
}

// Bytes gather per socket until the blank line that ends the headers; anything after it in the
// buffer, such as a request body, is cleared with it.
void LoopbackHttpServer::read(QTcpSocket* socket) {
    QByteArray& buffer = m_pending[socket];
    buffer += socket->readAll();
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    buffer.clear();
    LoopbackRequest request;
    // "GET /x?y=1 HTTP/1.1" gives method "GET" and target "/x?y=1"; a missing part reads as an
    // empty byte array through value().
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.target = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        // A colon at 0 or none skips the line; trimming drops the "\r" left by splitting on "\n".
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                   lines[i].mid(colon + 1).trimmed());
    }
    m_requests.append(request);

    const QString path = QUrl(QString::fromUtf8(request.target)).path();
    // A path no test set up answers 404 with the body "not here".
    const LoopbackAnswer answer = m_answers.value(path, LoopbackAnswer{.status = 404, .body = "not here"});
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reasonOf(answer.status) + "\r\n";
    head += "Content-Type: application/octet-stream\r\nConnection: close\r\n";
    // Without Content-Length the client learns the body's end only when the connection closes, as
    // "Connection: close" announces.
    if (answer.declareLength)
        head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    head += "\r\n";
    socket->write(head);
    // A 10-byte body with partBytes 4 sends 4 bytes now and keeps the other 6 for releaseHeld(),
    // unless dropAfterPart closes the connection instead.
    if (answer.partBytes < 0) {
        socket->write(answer.body);
        socket->disconnectFromHost();
        return;
    }
    socket->write(answer.body.left(answer.partBytes));
    if (answer.dropAfterPart)
        socket->disconnectFromHost();
    else
        m_held.append({socket, answer.body.mid(answer.partBytes)});
}

} // namespace testing_support
