// An update package as one open file: written, checked and extracted through the same descriptor,
// never opened again by its name, and able to tell when it is no longer the file that was checked.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>

namespace update {

class PackageFile {
public:
    static inline const QString kChangedAfterCheck =
        QStringLiteral("The package changed after its check and was not installed.");

    // Creates `path` anew, readable and writable by this user only; a file or a link already at
    // that path fails it. Write with append(), then call finishWriting().
    static std::unique_ptr<PackageFile> create(const QString& path, QString* fault);
    // Opens the file at `path` for reading, never through a link; it is taken as it is now.
    static std::unique_ptr<PackageFile> open(const QString& path, QString* fault);
    ~PackageFile();
    PackageFile(const PackageFile&) = delete;
    PackageFile& operator=(const PackageFile&) = delete;

    // Appends `bytes`; yields why they could not all be written, or empty.
    [[nodiscard]] QString append(QByteArrayView bytes);
    // Takes the file as it is now as the one every later changeFault() compares with.
    [[nodiscard]] QString finishWriting();

    const QString& path() const { return m_path; }
    int descriptor() const { return m_fd; }
    // The size when it was taken.
    qint64 size() const { return m_size; }

    // Why the file is no longer the one taken (its name now names another file, or its bytes,
    // size or times have moved), or empty when it still is.
    QString changeFault() const;

private:
    // The tests stand the file's times still, as a coarse file clock does within one tick, to see
    // that the bytes alone still tell a change.
    friend class PackageFileClock;

    PackageFile(QString path, int fd) : m_path(std::move(path)), m_fd(fd) {}
    QString take();
    QByteArray digest(QString* fault) const;

    QString m_path;
    int m_fd = -1;
    qint64 m_size = 0;
    // What fstat() and a digest of the bytes said when the file was taken.
    quint64 m_device = 0;
    quint64 m_inode = 0;
    qint64 m_modifiedNs = 0;
    qint64 m_changedNs = 0;
    QByteArray m_digest;
};

} // namespace update
