// The download of an update package: streamed into the patch folder chunk by chunk, then checked
// against the publisher's detached signature, which comes from the package's address with ".sig"
// added to its path. Both come over https only. The package is written, checked and handed on as
// one open file. A download that does not end verified leaves no package behind, and one that
// would leave the patch folder's disk without its margin of free space stops before it does.
#pragma once

#include "update/package_file.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <memory>

namespace platform {
class HttpStream;
}

class PatchDownload : public QObject {
    Q_OBJECT
public:
    static inline const QString kVerificationFailed =
        QStringLiteral("Patch package failed signature verification.");
    // Kept free beside the package: the book lives on the same disk, and a posting needs room.
    static constexpr qint64 kDiskMarginBytes = 64LL * 1024 * 1024;

    explicit PatchDownload(QObject* parent = nullptr);
    ~PatchDownload() override;

    // Deletes a package left by an earlier attempt, then starts the download of `patchUrl`.
    void start(const QString& patchUrl);

    // Where the signature of the package at `packageUrl` is fetched from.
    static QUrl signatureUrl(const QUrl& packageUrl);
    // Why a package may not be fetched from `url`, or empty when it may.
    static QString addressFault(const QUrl& url);

Q_SIGNALS:
    // The server answered 200 and the package file is open.
    void receiving();
    // The fraction received, only when the server declared a length.
    void progressed(double fraction);
    // The package is whole and its signature holds; `package` is the file that was checked.
    void verified(std::shared_ptr<update::PackageFile> package);
    // The download ended without a verified package, and nothing of it is left: why.
    void failed(const QString& message);

private:
    void onHead(int status, qint64 declaredLength);
    void onChunk(const QByteArray& chunk);
    void onBodyEnd(const QString& error);
    void checkSignature();
    void fail(const QString& message);
    void discardPackage();

    QUrl m_url;
    QString m_packagePath;
    std::shared_ptr<update::PackageFile> m_file;
    QPointer<platform::HttpStream> m_stream;
    qint64 m_expected = 0;
    qint64 m_received = 0;
    // The free space on the patch folder's disk when the answer began, and what of it the package
    // may take (the free space less the margin); both -1 when the disk could not tell.
    qint64 m_free = -1;
    qint64 m_room = -1;
    bool m_receiving = false;
    bool m_ended = false;
};
