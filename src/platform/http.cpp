// The HTTP GETs over one QNetworkAccessManager that lives as long as the application.
#include "platform/http.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace platform {

namespace {

QNetworkAccessManager& manager() {
    // Owned by the application, so it goes before Qt itself does.
    static QPointer<QNetworkAccessManager> m;
    if (!m)
        m = new QNetworkAccessManager(QCoreApplication::instance());
    return *m;
}

int g_inFlight = 0;

// Every reply looks after its own end: it is counted until it has finished and then goes, also
// when the stream that asked for it has gone before.
QNetworkReply* send(const HttpRequest& request) {
    QNetworkRequest req(request.url);
    for (const auto& [name, value] : request.headers)
        req.setRawHeader(name, value);
    // The reply's own guard, for when no stream is left to watch it; the stream's own, shorter,
    // limit is the one that reports a stall.
    req.setTransferTimeout(2 * request.stallTimeoutMs);
    QNetworkReply* reply = manager().get(req);
    ++g_inFlight;
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply] {
        --g_inFlight;
        reply->deleteLater();
    });
    return reply;
}

} // namespace

int requestsInFlight() {
    return g_inFlight;
}

QString stallMessage(int stallTimeoutMs) {
    return QStringLiteral("The server sent nothing for %1 seconds.")
        .arg(QString::number(stallTimeoutMs / 1000.0));
}

HttpStream* HttpStream::start(const HttpRequest& request, QObject* owner) {
    return new HttpStream(request, owner);
}

HttpStream::HttpStream(const HttpRequest& request, QObject* owner)
    : QObject(owner), m_stallTimeoutMs(request.stallTimeoutMs) {
    m_reply = send(request);
    m_stallTimer.setSingleShot(true);
    connect(&m_stallTimer, &QTimer::timeout, this, &HttpStream::stall);
    m_stallTimer.start(m_stallTimeoutMs);
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpStream::readChunks);
    // Any sign of life (also the head alone) restarts the stall clock.
    connect(m_reply, &QNetworkReply::downloadProgress, this,
            [this] { m_stallTimer.start(m_stallTimeoutMs); });
    connect(m_reply, &QNetworkReply::finished, this, &HttpStream::finish);
}

HttpStream::~HttpStream() {
    // The reply is left to finish on its own, unheard: torn off mid-flight, Qt's network thread
    // may never get round to freeing its side of the request.
    if (m_reply)
        m_reply->disconnect(this);
}

void HttpStream::abort() {
    m_done = true;
    m_stallTimer.stop();
    if (QNetworkReply* reply = m_reply) {
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
    }
}

void HttpStream::sendHead() {
    if (m_headSent || !m_reply)
        return;
    // No head until the server has answered: a refused or silent connection has no status.
    const QVariant statusCode = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!statusCode.isValid())
        return;
    m_headSent = true;
    const int status = statusCode.toInt();
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    Q_EMIT headReceived(status, length.isValid() ? length.toLongLong() : -1);
}

void HttpStream::readChunks() {
    if (m_done || !m_reply)
        return;
    m_stallTimer.start(m_stallTimeoutMs);
    // The head goes first; whoever listens may abort on it.
    sendHead();
    while (!m_done && m_reply && m_reply->bytesAvailable() > 0) {
        const QByteArray chunk = m_reply->read(64 * 1024);
        if (chunk.isEmpty())
            break;
        Q_EMIT chunkReceived(chunk);
    }
}

void HttpStream::finish() {
    if (m_done || !m_reply)
        return;
    readChunks();
    if (m_done || !m_reply)
        return;
    // A status that is not a success is the caller's to judge; only a failed exchange is an error.
    const QNetworkReply::NetworkError code = m_reply->error();
    const bool statusKnown = m_headSent;
    const bool statusError =
        (code >= QNetworkReply::ContentAccessDenied && code <= QNetworkReply::UnknownContentError) ||
        (code >= QNetworkReply::InternalServerError && code <= QNetworkReply::UnknownServerError);
    QString error;
    if (m_stalled)
        error = stallMessage(m_stallTimeoutMs);
    else if (code != QNetworkReply::NoError && !(statusError && statusKnown))
        error = m_reply->errorString();
    m_done = true;
    m_stallTimer.stop();
    m_reply = nullptr;
    Q_EMIT finished(error);
}

void HttpStream::stall() {
    if (m_done || !m_reply)
        return;
    m_stalled = true;
    // abort() makes the reply finish, which reports the stall.
    m_reply->abort();
}

void getWhole(const HttpRequest& request, QObject* context, std::function<void(const HttpResult&)> done) {
    auto* stream = HttpStream::start(request, context);
    auto result = std::make_shared<HttpResult>();
    QObject::connect(stream, &HttpStream::headReceived, stream,
                     [result](int status, qint64) { result->status = status; });
    QObject::connect(stream, &HttpStream::chunkReceived, stream,
                     [result](const QByteArray& chunk) { result->body.append(chunk); });
    QObject::connect(stream, &HttpStream::finished, stream,
                     [stream, result, done = std::move(done)](const QString& error) {
                         result->error = error;
                         stream->deleteLater();
                         done(*result);
                     });
}

} // namespace platform
