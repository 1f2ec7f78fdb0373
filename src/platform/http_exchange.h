// What the HTTP GETs ask of the network module, and what it reports back. The module (Qt Network
// and the libraries under it) is loaded the first time a request is sent, so a start that sends
// none never loads it.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <utility>

namespace platform {

using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;

struct HttpRequest {
    QUrl url;
    HttpHeaders headers;
    // Nothing received for this long ends the request with an error.
    int stallTimeoutMs = 30000;
};

// What an exchange reports, on the thread that started it, in this order: the head once the
// server has answered (a connection refused or never answered has none), each chunk of the body,
// then its end: `error` empty when the body arrived whole, `stalled` when nothing arrived for the
// stall time.
struct HttpEvents {
    std::function<void(int status, qint64 declaredLength)> head;
    std::function<void(const QByteArray& chunk)> chunk;
    std::function<void(const QString& error, bool stalled)> finished;
};

// One GET in flight. Dropping it stops its reports; its request then finishes unheard.
class HttpExchange {
public:
    virtual ~HttpExchange() = default;
    // Stops the request; nothing is reported after this.
    virtual void abort() = 0;
};

// The module's entries: a GET sent (the caller owns what it yields), and the requests sent and not
// yet finished, also those whose exchange was dropped.
using StartHttpEntry = HttpExchange* (*)(const HttpRequest& request, HttpEvents events);
using HttpInFlightEntry = int (*)();
inline constexpr const char* kStartHttpEntry = "quenlo_start_http";
inline constexpr const char* kHttpInFlightEntry = "quenlo_http_in_flight";
inline constexpr const char* kHttpModule = "quenlo_http";

} // namespace platform
