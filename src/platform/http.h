// HTTP GETs, on the user-interface thread: one read whole, one whose body arrives chunk by chunk.
// Either ends when nothing arrives for the given stall time. The exchange itself runs in the
// network module (http_exchange.h), loaded by the first request.
#pragma once

#include "platform/http_exchange.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace platform {

// A GET whose answer is handed on as it arrives: first its head, then each chunk of the body,
// then its end (a connection refused or never answered has no head). Owned by the object given to
// start(); once dropped it signals nothing more, and its request finishes unheard.
class HttpStream : public QObject {
    Q_OBJECT
public:
    static HttpStream* start(const HttpRequest& request, QObject* owner);
    ~HttpStream() override;

    // Stops the request; nothing is signalled after this.
    void abort();

Q_SIGNALS:
    // The status and the declared length of the body (-1 when none is declared).
    void headReceived(int status, qint64 declaredLength);
    void chunkReceived(const QByteArray& chunk);
    // The body has ended: `error` is empty when it arrived whole, else why it did not.
    void finished(const QString& error);

private:
    HttpStream(const HttpRequest& request, QObject* owner);

    std::unique_ptr<HttpExchange> m_exchange;
    int m_stallTimeoutMs;
    bool m_aborted = false;
};

struct HttpResult {
    int status = 0;
    QByteArray body;
    // Empty when an answer arrived whole, whatever its status.
    QString error;
};

// A GET read whole; `done` runs once with the answer, unless `context` is gone by then.
void getWhole(const HttpRequest& request, QObject* context, std::function<void(const HttpResult&)> done);

// Requests sent and not yet finished, also those whose stream has gone (tests wait for none to be
// left before the application ends).
int requestsInFlight();

// The message a request ends with when nothing arrived for `stallTimeoutMs`.
QString stallMessage(int stallTimeoutMs);

} // namespace platform
