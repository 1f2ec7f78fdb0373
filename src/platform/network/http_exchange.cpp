// The network module: HTTP GETs over one QNetworkAccessManager that lives as long as the
// application.
#include "platform/http_exchange.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <type_traits>

namespace {

using platform::HttpEvents;
using platform::HttpRequest;

QNetworkAccessManager& manager() {
    // Owned by the application, so it goes before Qt itself does.
    static QPointer<QNetworkAccessManager> m;
    if (!m)
        m = new QNetworkAccessManager(QCoreApplication::instance());
    return *m;
}

int g_inFlight = 0;

// Every reply looks after its own end: it is counted until it has finished and then goes, also
// when the exchange that asked for it has gone before.
QNetworkReply* send(const HttpRequest& request) {
    QNetworkRequest req(request.url);
    for (const auto& [name, value] : request.headers)
        req.setRawHeader(name, value);
    // The reply's own guard, for when no exchange is left to watch it; the exchange's own,
    // shorter, limit is the one that reports a stall.
    req.setTransferTimeout(2 * request.stallTimeoutMs);
    QNetworkReply* reply = manager().get(req);
    ++g_inFlight;
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply] {
        --g_inFlight;
        reply->deleteLater();
    });
    return reply;
}

class NetworkExchange : public QObject, public platform::HttpExchange {
public:
    NetworkExchange(const HttpRequest& request, HttpEvents events)
        : m_events(std::move(events)), m_stallTimeoutMs(request.stallTimeoutMs) {
        m_reply = send(request);
        m_stallTimer.setSingleShot(true);
        connect(&m_stallTimer, &QTimer::timeout, this, [this] { stall(); });
        m_stallTimer.start(m_stallTimeoutMs);
        connect(m_reply, &QNetworkReply::readyRead, this, [this] { readChunks(); });
        // Any sign of life (also the head alone) restarts the stall clock.
        connect(m_reply, &QNetworkReply::downloadProgress, this,
                [this] { m_stallTimer.start(m_stallTimeoutMs); });
        connect(m_reply, &QNetworkReply::finished, this, [this] { finish(); });
    }

    ~NetworkExchange() override {
        // The reply is left to finish on its own, unheard: torn off mid-flight, Qt's network thread
        // may never get round to freeing its side of the request.
        if (m_reply)
            m_reply->disconnect(this);
    }

    void abort() override {
        m_done = true;
        m_stallTimer.stop();
        if (QNetworkReply* reply = m_reply) {
            m_reply = nullptr;
            reply->disconnect(this);
            reply->abort();
        }
    }

private:
    void sendHead() {
        if (m_headSent || !m_reply)
            return;
        // No head until the server has answered: a refused or silent connection has no status.
        const QVariant statusCode = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!statusCode.isValid())
            return;
        m_headSent = true;
        const int status = statusCode.toInt();
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        m_events.head(status, length.isValid() ? length.toLongLong() : -1);
    }

    void readChunks() {
        if (m_done || !m_reply)
            return;
        m_stallTimer.start(m_stallTimeoutMs);
        // The head goes first; whoever listens may abort on it.
        sendHead();
        while (!m_done && m_reply && m_reply->bytesAvailable() > 0) {
            const QByteArray chunk = m_reply->read(64 * 1024);
            if (chunk.isEmpty())
                break;
            m_events.chunk(chunk);
        }
    }

    void finish() {
        if (m_done || !m_reply)
            return;
        readChunks();
        if (m_done || !m_reply)
            return;
        // A status that is not a success is the caller's to judge; only a failed exchange is an
        // error.
        const QNetworkReply::NetworkError code = m_reply->error();
        const bool statusKnown = m_headSent;
        const bool statusError =
            (code >= QNetworkReply::ContentAccessDenied && code <= QNetworkReply::UnknownContentError) ||
            (code >= QNetworkReply::InternalServerError && code <= QNetworkReply::UnknownServerError);
        QString error;
        if (!m_stalled && code != QNetworkReply::NoError && !(statusError && statusKnown))
            error = m_reply->errorString();
        m_done = true;
        m_stallTimer.stop();
        m_reply = nullptr;
        m_events.finished(error, m_stalled);
    }

    void stall() {
        if (m_done || !m_reply)
            return;
        m_stalled = true;
        // abort() makes the reply finish, which reports the stall.
        m_reply->abort();
    }

    HttpEvents m_events;
    QPointer<QNetworkReply> m_reply;
    QTimer m_stallTimer;
    int m_stallTimeoutMs;
    bool m_headSent = false;
    bool m_stalled = false;
    bool m_done = false;
};

} // namespace

extern "C" Q_DECL_EXPORT platform::HttpExchange* quenlo_start_http(const platform::HttpRequest& request,
                                                                   platform::HttpEvents events) {
    return new NetworkExchange(request, std::move(events));
}

extern "C" Q_DECL_EXPORT int quenlo_http_in_flight() {
    return g_inFlight;
}

static_assert(std::is_same_v<decltype(&quenlo_start_http), platform::StartHttpEntry>);
static_assert(std::is_same_v<decltype(&quenlo_http_in_flight), platform::HttpInFlightEntry>);
