// What the update tests share: a publisher key pair made at test time, zip (and tar) archives
// written with libarchive, and update settings pointed at a loopback server for one test.
#pragma once

#include "platform/platform.h"
#include "update/package_file.h"
#include "update/update_settings.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace testing_support {

// A fresh Ed25519 key pair; the private half never leaves the test.
class TestPublisher {
public:
    TestPublisher();
    QString publicKeyBase64() const;
    // The detached signature (64 bytes) over `bytes`.
    QByteArray sign(const QByteArray& bytes) const;

private:
    unsigned char m_public[32];
    unsigned char m_secret[64];
};

struct ZipEntry {
    enum class Kind { File, Folder, Symlink, Hardlink };
    QString name;
    QByteArray data; // a file's bytes, a link's target (a zip keeps no hard link)
    Kind kind = Kind::File;
    int mode = 0644;
};

// The entries as one zip archive, or one tar archive, written by libarchive's writer.
QByteArray buildZip(const QList<ZipEntry>& entries);
QByteArray buildTar(const QList<ZipEntry>& entries);

// The file at `path` opened as a package, as the download hands it on; null when it cannot be.
std::unique_ptr<update::PackageFile> openPackage(const QString& path);

// Installs `settings` for the life of this object, then puts back what was there before.
class ScopedUpdateSettings {
public:
    explicit ScopedUpdateSettings(update::UpdateSettings settings);
    ~ScopedUpdateSettings();
    ScopedUpdateSettings(const ScopedUpdateSettings&) = delete;
    ScopedUpdateSettings& operator=(const ScopedUpdateSettings&) = delete;

private:
    update::UpdateSettings m_previous;
};

// Paths of a program installed at `executablePath`, its user data under `root`.
class InstallPaths final : public platform::AppPaths {
public:
    InstallPaths(QString root, QString executablePath)
        : m_root(std::move(root)), m_executable(std::move(executablePath)) {}
    QString userDataFolder() const override;
    QString tempFolder() const override;
    QString executablePath() const override { return m_executable; }
    QString homeFolder() const override { return m_root; }

private:
    QString m_root;
    QString m_executable;
};

// Every path under `folder`, relative to it, sorted.
QStringList everythingUnder(const QString& folder);

// Writes `bytes` to `path`, creating its folder; false when that failed.
bool writeBytes(const QString& path, const QByteArray& bytes);
QByteArray readBytes(const QString& path);

} // namespace testing_support
