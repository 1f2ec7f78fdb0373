// A small HTTP/1.1 server on 127.0.0.1 for the update tests: each path answers as a test sets it
// up (status, body, with or without a length, held or dropped part way), any other path answers
// 404; every request it received is kept.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QTcpServer;
class QTcpSocket;

namespace testing_support {

struct LoopbackAnswer {
    int status = 200;
    QByteArray body;
    bool declareLength = true;
    // When set, only this many bytes of the body go out; the rest waits for releaseHeld(), or
    // never comes when `dropAfterPart` is set (the connection is closed instead).
    qint64 partBytes = -1;
    bool dropAfterPart = false;
};

struct LoopbackRequest {
    QByteArray method;
    // Path and query as sent.
    QByteArray target;
    // Header names in lower case.
    QMap<QByteArray, QByteArray> headers;
};

class LoopbackHttpServer : public QObject {
    Q_OBJECT
public:
    LoopbackHttpServer();
    ~LoopbackHttpServer() override;

    // "http://127.0.0.1:<port>" and `path`.
    QString url(const QString& path) const;
    void answer(const QString& path, LoopbackAnswer answer);
    // Sends the rest of every held body and closes those connections.
    void releaseHeld();

    const QList<LoopbackRequest>& requests() const { return m_requests; }
    QList<LoopbackRequest> requestsFor(const QString& path) const;

private:
    void accept();
    void read(QTcpSocket* socket);

    struct Held {
        QPointer<QTcpSocket> socket;
        QByteArray rest;
    };

    QTcpServer* m_server;
    QMap<QString, LoopbackAnswer> m_answers;
    QMap<QTcpSocket*, QByteArray> m_pending;
    QList<LoopbackRequest> m_requests;
    QList<Held> m_held;
};

} // namespace testing_support
