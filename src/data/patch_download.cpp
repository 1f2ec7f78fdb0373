// The package download and its signature check.
#include "data/patch_download.h"

#include "data/patch_updater_helper.h"
#include "platform/http.h"
#include "platform/signature_check.h"
#include "platform/update_settings.h"

PatchDownload::PatchDownload(QObject* parent) : QObject(parent) {}

QUrl PatchDownload::signatureUrl(const QUrl& packageUrl) {
    QUrl url = packageUrl;
    url.setPath(packageUrl.path() + QStringLiteral(".sig"));
    return url;
}

void PatchDownload::start(const QString& patchUrl) {
    m_url = QUrl(patchUrl);
    // The folder is checked before anything is deleted or requested; a fault ends the attempt
    // through fail() with no stream ever started.
    if (QString fault = PatchUpdateEngine::patchFolderFault(); !fault.isEmpty()) {
        fail(fault);
        return;
    }
    m_packagePath = PatchUpdateEngine::packagePath();
    // A leftover package that cannot be removed ends the attempt rather than risk mixing an old
    // file with this download.
    if (QFile::exists(m_packagePath) && !QFile::remove(m_packagePath)) {
        fail(QStringLiteral("The package of an earlier attempt cannot be deleted: ") + m_packagePath);
        return;
    }
    const platform::HttpRequest request{
        .url = m_url,
        .headers = {{"Cache-Control", "no-cache, no-store, must-revalidate"}, {"Pragma", "no-cache"}},
        .stallTimeoutMs = platform::updateSettings().stallTimeoutMs,
    };
    // The stream is parented to this object and held through a QPointer, so fail() aborts it only
    // while it still exists.
    m_stream = platform::HttpStream::start(request, this);
    connect(m_stream, &platform::HttpStream::headReceived, this, &PatchDownload::onHead);
    connect(m_stream, &platform::HttpStream::chunkReceived, this, &PatchDownload::onChunk);
    connect(m_stream, &platform::HttpStream::finished, this, &PatchDownload::onBodyEnd);
}

void PatchDownload::onHead(int status, qint64 declaredLength) {
    // A missing or negative declared length is held as 0, which stops progress reports; with 8 MB
    // declared, 4 MB received emits 0.5.
    m_expected = declaredLength > 0 ? declaredLength : 0;
    if (status != 200) {
        fail(QStringLiteral("Server returned invalid response state: Status ") + QString::number(status));
        return;
    }
    m_file.setFileName(m_packagePath);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        fail(QStringLiteral("The package file cannot be written: ") + m_file.errorString());
        return;
    }
    m_received = 0;
    // Chunks are written only once this is set, so a body arriving after a non-200 head or after
    // fail() is dropped.
    m_receiving = true;
    Q_EMIT receiving();
}

void PatchDownload::onChunk(const QByteArray& chunk) {
    if (!m_receiving)
        return;
    if (m_file.write(chunk) != chunk.size()) {
        fail(QStringLiteral("The package file cannot be written: ") + m_file.errorString());
        return;
    }
    m_received += chunk.size();
    if (m_expected > 0)
        Q_EMIT progressed(double(m_received) / double(m_expected));
}

void PatchDownload::onBodyEnd(const QString& error) {
    // Once the download has failed or been verified, a late finished signal changes nothing.
    if (m_ended)
        return;
    if (!error.isEmpty()) {
        fail(error);
        return;
    }
    // A finish with no accepted head means no file was opened, so there is nothing to flush or
    // check.
    if (!m_receiving) {
        fail(QStringLiteral("The server sent no answer."));
        return;
    }
    m_receiving = false;
    if (!m_file.flush()) {
        fail(QStringLiteral("The package file cannot be written: ") + m_file.errorString());
        return;
    }
    m_file.close();
    // Deletion is deferred because this runs inside the stream's own finished signal.
    m_stream->deleteLater();
    checkSignature();
}

void PatchDownload::checkSignature() {
    const platform::HttpRequest request{
        .url = signatureUrl(m_url),
        .stallTimeoutMs = platform::updateSettings().stallTimeoutMs,
    };
    platform::getWhole(request, this, [this](const platform::HttpResult& answer) {
        // The && order checks the file against the configured key only when the signature arrived
        // without error, with status 200 and exactly kSignatureBytes bytes.
        const bool holds = answer.error.isEmpty() && answer.status == 200 &&
                           answer.body.size() == platform::kSignatureBytes &&
                           platform::verifyFileSignature(m_packagePath, answer.body,
                                                         platform::updateSettings().publicKeyBase64);
        if (!holds) {
            QFile::remove(m_packagePath);
            fail(kVerificationFailed);
            return;
        }
        // Ending before the emit makes any later fail() a no-op, so a verified package is never
        // reported as failed.
        m_ended = true;
        Q_EMIT verified(m_packagePath);
    });
}

void PatchDownload::fail(const QString& message) {
    if (m_ended)
        return;
    // Set first, so a repeated fail() and any later onBodyEnd return at once and failed is emitted
    // only once.
    m_ended = true;
    m_receiving = false;
    if (m_stream)
        m_stream->abort();
    if (m_file.isOpen())
        m_file.close();
    Q_EMIT failed(message);
}
