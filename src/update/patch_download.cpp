// The package download and its signature check.
#include "update/patch_download.h"

#include "platform/disk_space.h"
#include "platform/http.h"
#include "update/patch_updater_helper.h"
#include "update/signature_check.h"
#include "update/update_settings.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

#include <arpa/inet.h>

namespace {

QString dataSize(qint64 bytes) {
    return QLocale::c().formattedDataSize(bytes, 1);
}

// Whether `host` is a loopback address written out (127.0.0.0/8, ::1, or ::ffff: before one of
// the first); a name, even "localhost", is not.
bool isLoopbackAddress(const QString& host) {
    const QByteArray text = host.toLatin1();
    in_addr v4{};
    if (::inet_pton(AF_INET, text.constData(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (::inet_pton(AF_INET6, text.constData(), &v6) != 1)
        return false;
    if (IN6_IS_ADDR_LOOPBACK(&v6))
        return true;
    return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
}

} // namespace

PatchDownload::PatchDownload(QObject* parent) : QObject(parent) {}

PatchDownload::~PatchDownload() {
    // A download cut off by the program's end is of no use later either.
    if (!m_ended)
        discardPackage();
}

QUrl PatchDownload::signatureUrl(const QUrl& packageUrl) {
    QUrl url = packageUrl;
    url.setPath(packageUrl.path() + QStringLiteral(".sig"));
    return url;
}

QString PatchDownload::addressFault(const QUrl& url) {
    if (url.scheme() == QLatin1String("https") && !url.host().isEmpty())
        return {};
    if (update::updateSettings().allowLoopbackHttpForTests && url.scheme() == QLatin1String("http") &&
        isLoopbackAddress(url.host()))
        return {};
    return QStringLiteral("The patch package address is not a secure https address: ") +
           url.toDisplayString();
}

void PatchDownload::start(const QString& patchUrl) {
    m_url = QUrl(patchUrl);
    // The signature's address differs only in its path, so it is as safe as the package's.
    if (QString fault = addressFault(m_url); !fault.isEmpty()) {
        fail(fault);
        return;
    }
    if (QString fault = PatchUpdateEngine::patchFolderFault(); !fault.isEmpty()) {
        fail(fault);
        return;
    }
    m_packagePath = PatchUpdateEngine::packagePath();
    // A link left in its place counts too: the new package is never written through one.
    const QFileInfo earlier(m_packagePath);
    if ((earlier.exists() || earlier.isSymLink()) && !QFile::remove(m_packagePath)) {
        const QString stale = m_packagePath;
        m_packagePath.clear();
        fail(QStringLiteral("The package of an earlier attempt cannot be deleted: ") + stale);
        return;
    }
    const platform::HttpRequest request{
        .url = m_url,
        .headers = {{"Cache-Control", "no-cache, no-store, must-revalidate"}, {"Pragma", "no-cache"}},
        .stallTimeoutMs = update::updateSettings().stallTimeoutMs,
    };
    m_stream = platform::HttpStream::start(request, this);
    connect(m_stream, &platform::HttpStream::headReceived, this, &PatchDownload::onHead);
    connect(m_stream, &platform::HttpStream::chunkReceived, this, &PatchDownload::onChunk);
    connect(m_stream, &platform::HttpStream::finished, this, &PatchDownload::onBodyEnd);
}

void PatchDownload::onHead(int status, qint64 declaredLength) {
    m_expected = declaredLength > 0 ? declaredLength : 0;
    if (status != 200) {
        fail(QStringLiteral("Server returned invalid response state: Status ") + QString::number(status));
        return;
    }
    m_free = platform::freeDiskSpace(PatchUpdateEngine::patchFolder());
    m_room = m_free < 0 ? -1 : std::max<qint64>(0, m_free - kDiskMarginBytes);
    if (m_room >= 0 && declaredLength > m_room) {
        fail(QStringLiteral("Not enough free disk space for the patch package: %1 needed (%2 for the "
                            "package and %3 kept free), %4 free.")
                 .arg(dataSize(declaredLength + kDiskMarginBytes), dataSize(declaredLength),
                      dataSize(kDiskMarginBytes), dataSize(m_free)));
        return;
    }
    QString fault;
    m_file = update::PackageFile::create(m_packagePath, &fault);
    if (!m_file) {
        fail(fault);
        return;
    }
    m_received = 0;
    m_receiving = true;
    Q_EMIT receiving();
}

void PatchDownload::onChunk(const QByteArray& chunk) {
    if (!m_receiving)
        return;
    // Without a declared length the size shows only as it grows; it stops at the same bound.
    if (m_room >= 0 && m_received + chunk.size() > m_room) {
        fail(QStringLiteral("Not enough free disk space for the patch package: more than %1 needed (over "
                            "%2 for the package and %3 kept free), %4 free.")
                 .arg(dataSize(m_room + kDiskMarginBytes), dataSize(m_room), dataSize(kDiskMarginBytes),
                      dataSize(m_free)));
        return;
    }
    if (QString fault = m_file->append(chunk); !fault.isEmpty()) {
        fail(fault);
        return;
    }
    m_received += chunk.size();
    if (m_expected > 0)
        Q_EMIT progressed(double(m_received) / double(m_expected));
}

void PatchDownload::onBodyEnd(const QString& error) {
    if (m_ended)
        return;
    if (!error.isEmpty()) {
        fail(error);
        return;
    }
    if (!m_receiving) {
        fail(QStringLiteral("The server sent no answer."));
        return;
    }
    m_receiving = false;
    if (QString fault = m_file->finishWriting(); !fault.isEmpty()) {
        fail(fault);
        return;
    }
    m_stream->deleteLater();
    checkSignature();
}

void PatchDownload::checkSignature() {
    const platform::HttpRequest request{
        .url = signatureUrl(m_url),
        .stallTimeoutMs = update::updateSettings().stallTimeoutMs,
    };
    platform::getWhole(request, this, [this](const platform::HttpResult& answer) {
        // The check reads the file through the descriptor it was written with, the one handed on.
        const bool holds =
            answer.error.isEmpty() && answer.status == 200 && answer.body.size() == update::kSignatureBytes &&
            update::verifyFileSignature(*m_file, answer.body, update::updateSettings().publicKeyBase64);
        if (!holds) {
            fail(kVerificationFailed);
            return;
        }
        m_ended = true;
        Q_EMIT verified(std::move(m_file));
    });
}

void PatchDownload::discardPackage() {
    m_file.reset();
    if (!m_packagePath.isEmpty())
        QFile::remove(m_packagePath);
}

void PatchDownload::fail(const QString& message) {
    if (m_ended)
        return;
    m_ended = true;
    m_receiving = false;
    if (m_stream)
        m_stream->abort();
    // Whatever was received is of no use, and it takes room on the disk that holds the book.
    discardPackage();
    Q_EMIT failed(message);
}
