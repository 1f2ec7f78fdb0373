// The package file over a POSIX descriptor; its bytes are read with pread(), so a file cut short
// under the program reads short instead of faulting a mapping.
#include "update/package_file.h"

#include "update/update_codecs.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace update {

namespace {

// Reads errno, so it must run right after the call that failed.
QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Folds a timespec into one count: 2 s and 5 ns give 2000000005.
qint64 nanoseconds(const timespec& t) {
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

} // namespace

std::unique_ptr<PackageFile> PackageFile::create(const QString& path, QString* fault) {
    // O_EXCL with O_CREAT fails when anything, a link included, already sits at the path, so the
    // file is always new.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        *fault = QStringLiteral("The package file cannot be written: ") + systemError();
        return nullptr;
    }
    return std::unique_ptr<PackageFile>(new PackageFile(path, fd));
}

std::unique_ptr<PackageFile> PackageFile::open(const QString& path, QString* fault) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        *fault = QStringLiteral("The package cannot be read: ") + systemError();
        return nullptr;
    }
    std::unique_ptr<PackageFile> file(new PackageFile(path, fd));
    *fault = file->take();
    return fault->isEmpty() ? std::move(file) : nullptr;
}

PackageFile::~PackageFile() {
    if (m_fd >= 0)
        ::close(m_fd);
}

QString PackageFile::append(QByteArrayView bytes) {
    const char* at = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(m_fd, at, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        // A write of no bytes would loop forever, so it ends the append as a failure.
        if (n <= 0)
            return QStringLiteral("The package file cannot be written: ") + systemError();
        at += n;
        left -= n;
    }
    return {};
}

QString PackageFile::finishWriting() {
    return take();
}

QString PackageFile::take() {
    struct stat st {};
    if (::fstat(m_fd, &st) != 0)
        return QStringLiteral("The package cannot be read: ") + systemError();
    // Only a regular file is taken; a pipe or device has no fixed size or bytes to digest.
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("The package is not a plain file.");
    m_device = quint64(st.st_dev);
    m_inode = quint64(st.st_ino);
    m_size = qint64(st.st_size);
    m_modifiedNs = nanoseconds(st.st_mtim);
    m_changedNs = nanoseconds(st.st_ctim);
    QString fault;
    m_digest = digest(&fault);
    return fault;
}

QByteArray PackageFile::digest(QString* fault) const {
    QString why;
    // The codecs are looked up on every call; when they cannot be loaded the digest is empty and
    // the fault says why.
    const UpdateCodecs* codecs = updateCodecs(&why);
    if (!codecs) {
        *fault = QStringLiteral("The package cannot be read: its checker cannot be loaded: ") + why;
        return {};
    }
    return codecs->digest(m_fd, fault);
}

QString PackageFile::changeFault() const {
    struct stat now {};
    if (::fstat(m_fd, &now) != 0)
        return kChangedAfterCheck;
    if (quint64(now.st_dev) != m_device || quint64(now.st_ino) != m_inode || qint64(now.st_size) != m_size ||
        nanoseconds(now.st_mtim) != m_modifiedNs || nanoseconds(now.st_ctim) != m_changedNs)
        return kChangedAfterCheck;
    // The name must still lead to this very file: the worker deletes the package by its name.
    struct stat named {};
    // lstat does not follow a link, so a link now at the name fails even when it leads to this
    // same file.
    if (::lstat(QFile::encodeName(m_path).constData(), &named) != 0 || !S_ISREG(named.st_mode) ||
        named.st_dev != now.st_dev || named.st_ino != now.st_ino)
        return kChangedAfterCheck;
    // Times can stand still within one clock tick; the bytes themselves cannot lie.
    QString fault;
    // A digest that cannot be computed comes back empty, unequal to the full one taken before.
    if (digest(&fault) != m_digest)
        return kChangedAfterCheck;
    return {};
}

} // namespace update
