// The zip extraction: one pass that checks every entry, then one that writes them.
#include "platform/archive_extraction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <archive.h>
#include <archive_entry.h>
#include <sys/stat.h>

#include <functional>
#include <memory>

namespace platform {

namespace {

using ArchivePtr = std::unique_ptr<archive, int (*)(archive*)>;

QString libraryError(archive* a) {
    // The library may have recorded no message, in which case it returns null and the fixed text
    // stands in.
    const char* text = archive_error_string(a);
    return text ? QString::fromUtf8(text) : QStringLiteral("unknown error");
}

QString entryName(archive_entry* entry) {
    // The UTF-8 name is preferred; otherwise the raw bytes are read in the local encoding, and an
    // entry with neither gets an empty name, which entryNameFault refuses.
    if (const char* utf8 = archive_entry_pathname_utf8(entry))
        return QString::fromUtf8(utf8);
    const char* raw = archive_entry_pathname(entry);
    return raw ? QString::fromLocal8Bit(raw) : QString();
}

QString refused(const QString& name, const QString& reason) {
    return QStringLiteral("The package was refused: entry \"%1\" %2.").arg(name, reason);
}

QString kindFault(archive_entry* entry) {
    // Links are caught first, so a link entry is refused as a link whatever file type it reports.
    if (archive_entry_hardlink(entry) || archive_entry_symlink(entry))
        return QStringLiteral("is a link");
    const auto type = archive_entry_filetype(entry);
    if (type != AE_IFREG && type != AE_IFDIR)
        return QStringLiteral("is neither a file nor a folder");
    return {};
}

// Opens the archive for reading, or yields why it cannot be.
QString openArchive(const QString& path, ArchivePtr& a) {
    a.reset(archive_read_new());
    // Only the zip format is enabled, so an archive of any other format is not recognised; data is
    // read in blocks of 64 KiB.
    archive_read_support_format_zip(a.get());
    const QByteArray local = QFile::encodeName(path);
    if (archive_read_open_filename(a.get(), local.constData(), 64 * 1024) != ARCHIVE_OK)
        return QStringLiteral("The package cannot be read: ") + libraryError(a.get());
    return {};
}

// Runs `each` over every entry's header; stops at the first fault it yields.
QString forEachEntry(const QString& path, const std::function<QString(archive*, archive_entry*)>& each) {
    // The reader is freed on every way out of this function; each call opens the file afresh, so
    // extraction reads the archive twice.
    ArchivePtr a(nullptr, archive_read_free);
    if (QString fault = openArchive(path, a); !fault.isEmpty())
        return fault;
    archive_entry* entry = nullptr;
    for (;;) {
        const int r = archive_read_next_header(a.get(), &entry);
        if (r == ARCHIVE_EOF)
            return {};
        // A warning still lets the entry through; any other status ends the pass with the
        // library's message.
        if (r != ARCHIVE_OK && r != ARCHIVE_WARN)
            return QStringLiteral("The package cannot be read: ") + libraryError(a.get());
        if (QString fault = each(a.get(), entry); !fault.isEmpty())
            return fault;
    }
}

QString checkEntry(archive_entry* entry) {
    const QString name = entryName(entry);
    // The name is checked before the kind, so an entry with both faults is reported for its name.
    if (QString fault = entryNameFault(name); !fault.isEmpty())
        return refused(name, fault);
    if (QString fault = kindFault(entry); !fault.isEmpty())
        return refused(name, fault);
    return {};
}

QString writeFile(archive* a, const QString& name, const QString& target, mode_t perm) {
    // Parent folders are made here as well, since a file entry may come before its folder's entry
    // or without one.
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return QStringLiteral("The folder of \"%1\" cannot be created.").arg(name);
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QStringLiteral("\"%1\" cannot be written: %2").arg(name, out.errorString());
    char buffer[64 * 1024];
    for (;;) {
        const la_ssize_t n = archive_read_data(a, buffer, sizeof buffer);
        if (n < 0)
            return QStringLiteral("\"%1\" cannot be read from the package: %2").arg(name, libraryError(a));
        if (n == 0)
            break;
        // A short write is treated as a failure, with the file's own error text.
        if (out.write(buffer, n) != n)
            return QStringLiteral("\"%1\" cannot be written: %2").arg(name, out.errorString());
    }
    // The file is closed, flushing its data, before its mode is set by path.
    out.close();
    // Only the permission bits: a set-id or sticky bit from a package is never kept. The owner
    // keeps reading and writing, so a later update can replace the file.
    ::chmod(QFile::encodeName(target).constData(), (perm & 0777) | 0600);
    return {};
}

QString writeEntry(archive* a, archive_entry* entry, const QDir& root) {
    const QString name = entryName(entry);
    // The relative name is joined to the root and its "." and ".." parts collapsed, so the prefix
    // test that follows compares a resolved path.
    const QString target = QDir::cleanPath(root.absoluteFilePath(name));
    // The names were checked; this is the last guard that nothing lands outside the folder.
    if (target != root.absolutePath() && !target.startsWith(root.absolutePath() + QLatin1Char('/')))
        return refused(name, QStringLiteral("leaves the package's folder"));
    // Only the entry's permission bits are read here; its file type is read separately.
    const mode_t perm = archive_entry_perm(entry);
    if (archive_entry_filetype(entry) == AE_IFDIR) {
        // Folders keep owner read, write and search (0700 added) so their contents can still be
        // written and listed.
        if (!QDir().mkpath(target))
            return QStringLiteral("The folder \"%1\" cannot be created.").arg(name);
        ::chmod(QFile::encodeName(target).constData(), (perm & 0777) | 0700);
        return {};
    }
    // An entry that records no permissions at all is written as 0644.
    return writeFile(a, name, target, perm ? perm : 0644);
}

} // namespace

QString entryNameFault(const QString& entryName) {
    // An empty name is refused before any path test.
    if (entryName.isEmpty())
        return QStringLiteral("has no name");
    // A drive letter with a colon at the start, as in "C:name", counts as absolute even without a
    // separator after it.
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (entryName.startsWith(QLatin1Char('/')) || entryName.startsWith(QLatin1Char('\\')) ||
        drive.match(entryName).hasMatch())
        return QStringLiteral("is an absolute path");
    // Either separator counts: an archive made on Windows may use backslashes.
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    // Only a whole part equal to ".." is refused: "a/../b" and "a\\..\\b" fail, while "a..b"
    // passes.
    for (const QString& part : entryName.split(separators))
        if (part == QLatin1String(".."))
            return QStringLiteral("leaves the package's folder");
    return {};
}

QString extractArchive(const QString& archivePath, const QString& targetFolder) {
    // The first pass only checks entries, so a single refused entry stops extraction before
    // anything is written.
    if (QString fault = forEachEntry(archivePath, [](archive*, archive_entry* e) { return checkEntry(e); });
        !fault.isEmpty())
        return fault;
    // The target folder is created only after every entry has passed the check.
    if (!QDir().mkpath(targetFolder))
        return QStringLiteral("The folder \"%1\" cannot be created.").arg(targetFolder);
    const QDir root(targetFolder);
    // The second pass writes entries in archive order and stops at the first failure, so entries
    // written before it stay in the folder.
    return forEachEntry(archivePath,
                        [&root](archive* a, archive_entry* e) { return writeEntry(a, e, root); });
}

} // namespace platform
