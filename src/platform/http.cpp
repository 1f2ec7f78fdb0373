// The HTTP GETs: a stream passes on what the network module's exchange reports.
#include "platform/http.h"

#include "platform/modules.h"

#include <QTimer>

namespace platform {

namespace {

struct Network {
    StartHttpEntry start = nullptr;
    HttpInFlightEntry inFlight = nullptr;
    QString why;
};

// The network module, loaded by the first request and kept to the end of the process.
const Network& network() {
    static const Network loaded = [] {
        Network n;
        n.start = reinterpret_cast<StartHttpEntry>(moduleEntry(kHttpModule, kStartHttpEntry, &n.why));
        if (n.start)
            n.inFlight = reinterpret_cast<HttpInFlightEntry>(moduleEntry(kHttpModule, kHttpInFlightEntry, &n.why));
        if (!n.inFlight)
            n.start = nullptr;
        return n;
    }();
    return loaded;
}

bool g_anySent = false;

} // namespace

int requestsInFlight() {
    // Nothing was ever sent: the module need not be loaded to say so.
    if (!g_anySent)
        return 0;
    return network().inFlight ? network().inFlight() : 0;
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
    g_anySent = true;
    if (!network().start) {
        // Told as a failed exchange would be, once the caller has connected to the stream.
        const QString error = QStringLiteral("The network cannot be used: ") + network().why;
        QTimer::singleShot(0, this, [this, error] {
            if (!m_aborted)
                Q_EMIT finished(error);
        });
        return;
    }
    HttpEvents events;
    events.head = [this](int status, qint64 declaredLength) { Q_EMIT headReceived(status, declaredLength); };
    events.chunk = [this](const QByteArray& chunk) { Q_EMIT chunkReceived(chunk); };
    events.finished = [this](const QString& error, bool stalled) {
        Q_EMIT finished(stalled ? stallMessage(m_stallTimeoutMs) : error);
    };
    m_exchange.reset(network().start(request, std::move(events)));
}

HttpStream::~HttpStream() = default;

void HttpStream::abort() {
    m_aborted = true;
    if (m_exchange)
        m_exchange->abort();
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
