// A PDF in memory or in a temporary file, and the spool that decides which as the writer fills it.
#include "platform/pdf_document.h"

#include "platform/platform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <stdexcept>
#include <utility>

namespace platform {

namespace {

constexpr qint64 kBlock = 256 * 1024;

} // namespace

PdfDocument::PdfDocument(std::shared_ptr<QTemporaryFile> file) : m_file(std::move(file)) {}

QString PdfDocument::filePath() const {
    return m_file ? m_file->fileName() : QString();
}

qint64 PdfDocument::size() const {
    return m_file ? m_file->size() : m_bytes.size();
}

QByteArray PdfDocument::bytes() const {
    if (!m_file)
        return m_bytes;
    // Read through a handle of its own: the spool's stays where the writer left it.
    QFile file(m_file->fileName());
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the document's temporary file cannot be read: " +
                                 file.errorString().toStdString());
    return file.readAll();
}

bool PdfDocument::writeTo(QIODevice& out) const {
    if (!m_file)
        return out.write(m_bytes) == m_bytes.size();
    QFile file(m_file->fileName());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray block(kBlock, Qt::Uninitialized);
    for (;;) {
        const qint64 read = file.read(block.data(), kBlock);
        if (read < 0)
            return false;
        if (read == 0)
            return true;
        if (out.write(block.constData(), read) != read)
            return false;
    }
}

PdfSpool::PdfSpool(qint64 memoryLimit) : m_limit(memoryLimit) {
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

PdfSpool::~PdfSpool() = default;

qint64 PdfSpool::writeData(const char* data, qint64 size) {
    if (!m_failure.isEmpty())
        return -1;
    if (!m_file && m_bytes.size() + size > m_limit && !moveToFile())
        return -1;
    if (!m_file) {
        m_bytes.append(data, size);
        return size;
    }
    if (m_file->write(data, size) != size) {
        m_failure = m_file->errorString();
        return -1;
    }
    return size;
}

bool PdfSpool::moveToFile() {
    auto file = std::make_shared<QTemporaryFile>(
        QDir(paths().tempFolder()).filePath(QStringLiteral("velquor-print-XXXXXX.pdf")));
    // QTemporaryFile makes its file with a unique name, readable and writable by its owner only.
    // Named at once (where the system can make it without a name, it would wait to be asked),
    // so that it stands in the temp folder like any file the program keeps there.
    if (!file->open() || file->fileName().isEmpty()) {
        m_failure = file->errorString();
        return false;
    }
    if (file->write(m_bytes) != m_bytes.size()) {
        m_failure = file->errorString();
        return false;
    }
    m_bytes = QByteArray();
    m_file = std::move(file);
    return true;
}

PdfDocument PdfSpool::finish() {
    close();
    if (m_failure.isEmpty() && m_file && !m_file->flush())
        m_failure = m_file->errorString();
    if (!m_failure.isEmpty()) {
        m_file.reset();
        throw std::runtime_error("the document cannot be written to the temporary folder: " +
                                 m_failure.toStdString());
    }
    if (m_file)
        return PdfDocument(std::exchange(m_file, nullptr));
    return PdfDocument(std::exchange(m_bytes, QByteArray()));
}

} // namespace platform
