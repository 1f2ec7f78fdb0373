// A laid-out PDF as the print dialog takes it: its bytes, or, for a long document, the temporary
// file they were written to, so that neither the writer nor the preview holds the whole of it.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <memory>

class QTemporaryFile;

namespace platform {

class PdfDocument {
public:
    PdfDocument() = default;
    // A short document, held in memory. Not explicit: every document that is its bytes is one.
    PdfDocument(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    // A document in a temporary file of its own, removed when the last copy of this value goes.
    explicit PdfDocument(std::shared_ptr<QTemporaryFile> file);

    bool inFile() const { return m_file != nullptr; }
    // The file's path while any copy lives; empty for a document in memory.
    QString filePath() const;
    qint64 size() const;
    // The whole document at once: for a short one, and for what reads a document back.
    QByteArray bytes() const;
    // Writes the document to `out` a block at a time; false when a read or a write fails.
    bool writeTo(QIODevice& out) const;

private:
    QByteArray m_bytes;
    std::shared_ptr<QTemporaryFile> m_file;
};

// Where the PDF writer writes: memory up to `memoryLimit` bytes, and past it a temporary file in
// the program's temp folder that takes what was held and everything after, so that a document of
// thousands of pages takes the memory of the limit. The file is removed with the spool unless
// finish() hands it on, and with the last copy of the document then.
class PdfSpool final : public QIODevice {
public:
    // Some three hundred pages of a ledger's table: every document but a book-sized one stays
    // in memory whole.
    static constexpr qint64 kMemoryLimit = 1024 * 1024;

    explicit PdfSpool(qint64 memoryLimit = kMemoryLimit);
    ~PdfSpool() override;

    // What the spool holds in memory now (nothing once it has moved to its file).
    qint64 bytesInMemory() const { return m_bytes.size(); }
    // The document written. Throws std::runtime_error when the temporary file could not be made
    // or written; the spool is spent either way.
    PdfDocument finish();

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool moveToFile();

    qint64 m_limit;
    QByteArray m_bytes;
    std::shared_ptr<QTemporaryFile> m_file;
    QString m_failure;
};

} // namespace platform
