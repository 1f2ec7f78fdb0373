// The update tests' key pair, archive writer and settings.
#include "support/update_fixtures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <archive.h>
#include <archive_entry.h>
#include <sodium.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace testing_support {

// sodium_init must succeed before any other libsodium call; each publisher then makes its own
// random key pair.
TestPublisher::TestPublisher() {
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot start");
    crypto_sign_keypair(m_public, m_secret);
}

// The 32 raw bytes of the public key encode as 44 Base64 characters.
QString TestPublisher::publicKeyBase64() const {
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(m_public), sizeof m_public).toBase64());
}

QByteArray TestPublisher::sign(const QByteArray& bytes) const {
    // The detached signature has a fixed length, so the buffer is sized up front and no length
    // pointer is passed.
    QByteArray signature(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(bytes.constData()),
                         static_cast<unsigned long long>(bytes.size()), m_secret);
    return signature;
}

namespace {

// libarchive's write callback: appends each block to the QByteArray passed as client data and
// reports the whole length written, so no write comes up short.
la_ssize_t appendTo(archive*, void* out, const void* buffer, size_t length) {
    static_cast<QByteArray*>(out)->append(static_cast<const char*>(buffer), qsizetype(length));
    return la_ssize_t(length);
}

QByteArray buildArchive(const QList<ZipEntry>& entries, int format) {
    QByteArray out;
    archive* a = archive_write_new();
    archive_write_set_format(a, format);
    // One byte per last block: the final block is not padded out, so the output ends where the
    // archive's data does.
    archive_write_set_bytes_in_last_block(a, 1);
    archive_write_open(a, &out, nullptr, appendTo, nullptr);
    for (const ZipEntry& e : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname_utf8(entry, e.name.toUtf8().constData());
        switch (e.kind) {
        case ZipEntry::Kind::File:
            archive_entry_set_filetype(entry, AE_IFREG);
            // The size goes into the header, so it must match the bytes written after it.
            archive_entry_set_size(entry, e.data.size());
            break;
        case ZipEntry::Kind::Folder:
            archive_entry_set_filetype(entry, AE_IFDIR);
            break;
        case ZipEntry::Kind::Symlink:
            archive_entry_set_filetype(entry, AE_IFLNK);
            archive_entry_set_symlink_utf8(entry, e.data.constData());
            break;
        // A hard link is a regular entry with a link target and size 0; no data follows it.
        case ZipEntry::Kind::Hardlink:
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_hardlink_utf8(entry, e.data.constData());
            archive_entry_set_size(entry, 0);
            break;
        }
        // The mode is passed as given for every kind, setuid, setgid and sticky bits included, so
        // tests can check that extraction drops them.
        archive_entry_set_perm(entry, mode_t(e.mode));
        if (archive_write_header(a, entry) != ARCHIVE_OK)
            throw std::runtime_error(archive_error_string(a));
        // An empty file gets its header alone.
        if (e.kind == ZipEntry::Kind::File && !e.data.isEmpty())
            archive_write_data(a, e.data.constData(), size_t(e.data.size()));
        archive_entry_free(entry);
    }
    // Closing flushes the last block into `out` before it is returned.
    archive_write_close(a);
    archive_write_free(a);
    return out;
}

} // namespace

QByteArray buildZip(const QList<ZipEntry>& entries) {
    return buildArchive(entries, ARCHIVE_FORMAT_ZIP);
}

QByteArray buildTar(const QList<ZipEntry>& entries) {
    return buildArchive(entries, ARCHIVE_FORMAT_TAR_PAX_RESTRICTED);
}

// A package that will not open adds a test failure with the reason open gave, and the null is
// still returned.
std::unique_ptr<update::PackageFile> openPackage(const QString& path) {
    QString fault;
    auto package = update::PackageFile::open(path, &fault);
    if (!package)
        ADD_FAILURE() << fault.toStdString();
    return package;
}

// The settings in force are saved before the new ones go in; copying is deleted so that exactly
// one destructor puts them back.
ScopedUpdateSettings::ScopedUpdateSettings(update::UpdateSettings settings)
    : m_previous(update::updateSettings()) {
    update::setUpdateSettings(std::move(settings));
}

ScopedUpdateSettings::~ScopedUpdateSettings() {
    update::setUpdateSettings(m_previous);
}

// The folder is created on each call, so a caller can write into it at once.
QString InstallPaths::userDataFolder() const {
    const QString dir = QDir(m_root).filePath(QStringLiteral("userdata/Velquor"));
    QDir().mkpath(dir);
    return dir;
}

QString InstallPaths::tempFolder() const {
    const QString dir = QDir(m_root).filePath(QStringLiteral("tmp"));
    QDir().mkpath(dir);
    return dir;
}

// Hidden and system entries are listed too, "." and ".." are not; sorting lets a test compare
// against a literal list.
QStringList everythingUnder(const QString& folder) {
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    found.sort();
    return found;
}

// A failed mkpath shows as a failed open; true only when every byte was written.
bool writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as empty, the same as an empty file.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace testing_support
