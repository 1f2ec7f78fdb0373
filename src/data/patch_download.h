// The download of an update package: streamed into the patch folder chunk by chunk, then checked
// against the publisher's detached signature, which comes from the package's address with ".sig"
// added to its path. A package that fails the check is deleted.
#pragma once

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QUrl>

namespace platform {
class HttpStream;
}

class PatchDownload : public QObject {
    Q_OBJECT
public:
    static inline const QString kVerificationFailed =
        QStringLiteral("Patch package failed signature verification.");

    explicit PatchDownload(QObject* parent = nullptr);

    // Deletes a package left by an earlier attempt, then starts the download of `patchUrl`.
    void start(const QString& patchUrl);

    // Where the signature of the package at `packageUrl` is fetched from.
    static QUrl signatureUrl(const QUrl& packageUrl);

Q_SIGNALS:
    // The server answered 200 and the package file is open.
    void receiving();
    // The fraction received, only when the server declared a length.
    void progressed(double fraction);
    // The package is whole and its signature holds.
    void verified(const QString& packagePath);
    // The download ended without a verified package: why.
    void failed(const QString& message);

private:
    void onHead(int status, qint64 declaredLength);
    void onChunk(const QByteArray& chunk);
    void onBodyEnd(const QString& error);
    void checkSignature();
    void fail(const QString& message);

    QUrl m_url;
    QString m_packagePath;
    QFile m_file;
    QPointer<platform::HttpStream> m_stream;
    qint64 m_expected = 0;
    qint64 m_received = 0;
    bool m_receiving = false;
    bool m_ended = false;
};
