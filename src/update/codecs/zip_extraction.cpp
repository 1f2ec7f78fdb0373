// The zip extraction over libarchive: one pass that checks every entry, then one that writes them,
// both reading the package through its one open descriptor.
#include "update/codecs/codecs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

namespace update::codecs {

namespace {

using ArchivePtr = std::unique_ptr<archive, int (*)(archive*)>;

QString libraryError(archive* a) {
    const char* text = archive_error_string(a);
    return text ? QString::fromUtf8(text) : QStringLiteral("unknown error");
}

QString entryName(archive_entry* entry) {
    if (const char* utf8 = archive_entry_pathname_utf8(entry))
        return QString::fromUtf8(utf8);
    const char* raw = archive_entry_pathname(entry);
    return raw ? QString::fromLocal8Bit(raw) : QString();
}

QString refused(const QString& name, const QString& reason) {
    return QStringLiteral("The package was refused: entry \"%1\" %2.").arg(name, reason);
}

QString kindFault(archive_entry* entry) {
    // Either kind of link could make a later entry write through it, or place a file twice.
    if (archive_entry_hardlink(entry))
        return QStringLiteral("is a hard link");
    if (archive_entry_symlink(entry))
        return QStringLiteral("is a link");
    const auto type = archive_entry_filetype(entry);
    if (type != AE_IFREG && type != AE_IFDIR)
        return QStringLiteral("is neither a file nor a folder");
    return {};
}

// The package's bytes for libarchive, read through its descriptor at an offset of our own, so
// each pass starts at the beginning and nothing opens the file again.
struct PackageSource {
    int fd = -1;
    qint64 size = 0;
    off_t offset = 0;
    char buffer[64 * 1024];
};

la_ssize_t readSource(archive* a, void* data, const void** buffer) {
    auto* source = static_cast<PackageSource*>(data);
    for (;;) {
        const ssize_t n = ::pread(source->fd, source->buffer, sizeof source->buffer, source->offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            archive_set_error(a, errno, "%s", std::strerror(errno));
            return -1;
        }
        source->offset += n;
        *buffer = source->buffer;
        return n;
    }
}

la_int64_t seekSource(archive*, void* data, la_int64_t offset, int whence) {
    auto* source = static_cast<PackageSource*>(data);
    const la_int64_t base = whence == SEEK_SET   ? 0
                            : whence == SEEK_CUR ? la_int64_t(source->offset)
                                                 : source->size;
    if (base + offset < 0)
        return ARCHIVE_FATAL;
    source->offset = off_t(base + offset);
    return source->offset;
}

la_int64_t skipSource(archive*, void* data, la_int64_t request) {
    auto* source = static_cast<PackageSource*>(data);
    source->offset += off_t(request);
    return request;
}

// Opens the archive for reading, or yields why it cannot be. Tar is read too, only so that what
// such an archive holds can be named when it is refused.
QString openArchive(int fd, qint64 size, PackageSource& source, ArchivePtr& a) {
    source.fd = fd;
    source.size = size;
    source.offset = 0;
    a.reset(archive_read_new());
    archive_read_support_format_zip(a.get());
    archive_read_support_format_tar(a.get());
    archive_read_set_callback_data(a.get(), &source);
    archive_read_set_read_callback(a.get(), readSource);
    archive_read_set_seek_callback(a.get(), seekSource);
    archive_read_set_skip_callback(a.get(), skipSource);
    if (archive_read_open1(a.get()) != ARCHIVE_OK)
        return QStringLiteral("The package cannot be read: ") + libraryError(a.get());
    return {};
}

// Runs `each` over every entry's header; stops at the first fault it yields. `format` takes the
// archive's format once its entries were read.
QString forEachEntry(int fd, qint64 size, const std::function<QString(archive*, archive_entry*)>& each,
                     int* format = nullptr) {
    PackageSource source;
    ArchivePtr a(nullptr, archive_read_free);
    if (QString fault = openArchive(fd, size, source, a); !fault.isEmpty())
        return fault;
    archive_entry* entry = nullptr;
    for (;;) {
        const int r = archive_read_next_header(a.get(), &entry);
        if (r == ARCHIVE_EOF) {
            if (format)
                *format = archive_format(a.get());
            return {};
        }
        if (r != ARCHIVE_OK && r != ARCHIVE_WARN)
            return QStringLiteral("The package cannot be read: ") + libraryError(a.get());
        if (QString fault = each(a.get(), entry); !fault.isEmpty())
            return fault;
    }
}

QString checkEntry(archive_entry* entry, EntryNameCheck nameFault) {
    const QString name = entryName(entry);
    if (QString fault = nameFault(name); !fault.isEmpty())
        return refused(name, fault);
    if (QString fault = kindFault(entry); !fault.isEmpty())
        return refused(name, fault);
    return {};
}

// The system's reason for a failed write, in the words an operator reads.
QString writeReason(int error) {
    if (error == ENOSPC)
        return QStringLiteral("the disk is full");
    return QString::fromLocal8Bit(std::strerror(error));
}

QString cannotWrite(const QString& name, int error) {
    return QStringLiteral("\"%1\" cannot be written: %2").arg(name, writeReason(error));
}

// Writes all `size` bytes, as many calls as the system takes; yields 0 or the error that stopped it.
int writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        data += n;
        size -= size_t(n);
    }
    return 0;
}

// A file counts as placed only once every byte of it is on the disk, the file is closed without
// complaint and it holds what its entry says: a disk that fills part-way takes the first bytes of
// a write, and a full disk may only say so when the file is flushed or closed.
QString writeFile(archive* a, archive_entry* entry, const QString& name, const QString& target, mode_t perm) {
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return QStringLiteral("The folder of \"%1\" cannot be created.").arg(name);
    const QByteArray path = QFile::encodeName(target);
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return cannotWrite(name, errno);
    QString fault;
    qint64 written = 0;
    char buffer[64 * 1024];
    for (;;) {
        const la_ssize_t n = archive_read_data(a, buffer, sizeof buffer);
        if (n < 0) {
            fault = QStringLiteral("\"%1\" cannot be read from the package: %2").arg(name, libraryError(a));
            break;
        }
        if (n == 0)
            break;
        if (const int error = writeAll(fd, buffer, size_t(n)); error != 0) {
            fault = cannotWrite(name, error);
            break;
        }
        written += n;
    }
    if (fault.isEmpty() && ::fsync(fd) != 0)
        fault = cannotWrite(name, errno);
    if (::close(fd) != 0 && fault.isEmpty())
        fault = cannotWrite(name, errno);
    if (!fault.isEmpty())
        return fault;
    struct stat placed {};
    const qint64 expected = archive_entry_size_is_set(entry) ? archive_entry_size(entry) : written;
    if (::stat(path.constData(), &placed) != 0 || placed.st_size != expected || written != expected)
        return QStringLiteral("\"%1\" was not written whole: %2 of its %3 bytes are on the disk.")
            .arg(name, QString::number(qint64(placed.st_size)), QString::number(expected));
    // Only the permission bits: a set-id or sticky bit from a package is never kept. The owner
    // keeps reading and writing, so a later update can replace the file.
    ::chmod(path.constData(), (perm & 0777) | 0600);
    return {};
}

QString writeEntry(archive* a, archive_entry* entry, const QDir& root) {
    const QString name = entryName(entry);
    const QString target = QDir::cleanPath(root.absoluteFilePath(name));
    // The names were checked; this is the last guard that nothing lands outside the folder.
    if (target != root.absolutePath() && !target.startsWith(root.absolutePath() + QLatin1Char('/')))
        return refused(name, QStringLiteral("leaves the package's folder"));
    const mode_t perm = archive_entry_perm(entry);
    if (archive_entry_filetype(entry) == AE_IFDIR) {
        if (!QDir().mkpath(target))
            return QStringLiteral("The folder \"%1\" cannot be created.").arg(name);
        ::chmod(QFile::encodeName(target).constData(), (perm & 0777) | 0700);
        return {};
    }
    return writeFile(a, entry, name, target, perm ? perm : 0644);
}

} // namespace

QString extractZip(int fd, qint64 size, const QString& targetFolder, EntryNameCheck check, RoomCheck room) {
    int format = 0;
    qint64 unpacked = 0;
    if (QString fault = forEachEntry(
            fd, size,
            [check, &unpacked](archive*, archive_entry* e) {
                if (archive_entry_size_is_set(e))
                    unpacked += archive_entry_size(e);
                return checkEntry(e, check);
            },
            &format);
        !fault.isEmpty())
        return fault;
    if ((format & ARCHIVE_FORMAT_BASE_MASK) != ARCHIVE_FORMAT_ZIP)
        return QStringLiteral("The package cannot be read: it is not a zip archive.");
    if (QString fault = room(targetFolder, unpacked); !fault.isEmpty())
        return fault;
    if (!QDir().mkpath(targetFolder))
        return QStringLiteral("The folder \"%1\" cannot be created.").arg(targetFolder);
    const QDir root(targetFolder);
    return forEachEntry(fd, size, [&root](archive* a, archive_entry* e) { return writeEntry(a, e, root); });
}

} // namespace update::codecs
