// The online backup into a temporary file and its rename over the final name.
#include "data/database_backup.h"

#include "base/errors.h"
#include "domain/configuration_rules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <unistd.h>

namespace backup {

namespace {

// Closes the copy's own connection whatever happens.
struct TargetConnection {
    sqlite3* handle = nullptr;
    ~TargetConnection() { sqlite3_close(handle); }
};

[[noreturn]] void failWith(sqlite3* handle, int rc) {
    const QString message =
        handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QString::fromUtf8(sqlite3_errstr(rc));
    throw Refusal(message);
}

void copyInto(sqlite3* source, const QString& target) {
    TargetConnection copy;
    int rc = sqlite3_open_v2(QFile::encodeName(target).constData(), &copy.handle,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK)
        failWith(copy.handle, rc);
    sqlite3_backup* step = sqlite3_backup_init(copy.handle, "main", source, "main");
    if (!step)
        failWith(copy.handle, sqlite3_errcode(copy.handle));
    // One pass copies every page; the program's own connection is the only writer and it waits
    // on this call, so the copy is one consistent state of the file.
    rc = sqlite3_backup_step(step, -1);
    const int finished = sqlite3_backup_finish(step);
    if (rc != SQLITE_DONE)
        failWith(nullptr, rc);
    if (finished != SQLITE_OK)
        failWith(copy.handle, finished);
    rc = sqlite3_close(copy.handle);
    copy.handle = nullptr;
    if (rc != SQLITE_OK)
        failWith(nullptr, rc);
}

// The temporary name of a copy under way: the final name, ".partial-" and six letters or digits,
// and the rollback journal SQLite keeps beside it while it writes.
const QString kPartialSuffix = QStringLiteral(".partial-XXXXXX");

bool isLeftPartial(const QFileInfo& file) {
    static const QRegularExpression form(QStringLiteral("^.+\\.partial-[A-Za-z0-9]{6}(-journal)?$"));
    return file.isFile() && !file.isSymLink() && form.match(file.fileName()).hasMatch();
}

// A copy that was killed part-way never came to its own clean-up; its files would stay forever.
void removeLeftPartials(const QDir& dir) {
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries)
        if (isLeftPartial(entry))
            QFile::remove(entry.absoluteFilePath());
}

} // namespace

namespace {

// A unique temporary name beside `fileName` in `dir`, so the rename stays within one file system.
QString makePartial(const QDir& dir, const QString& fileName) {
    QTemporaryFile partial(dir.filePath(fileName + kPartialSuffix));
    partial.setAutoRemove(false);
    if (!partial.open())
        throw Refusal(QStringLiteral("Backup file could not be written: ") + partial.errorString());
    return partial.fileName();
}

void makeFolder(const QDir& dir, const QString& folder) {
    if (!dir.mkpath(QStringLiteral(".")))
        throw Refusal(QStringLiteral("Backup folder could not be created: ") + folder);
}

// Puts the finished copy at `finalPath` unless a file is there already; false when one is. A
// hard link is made or refused in one step; a disk without them takes a rename once the name is
// seen to be free.
bool publishWithoutReplacing(const QString& partialPath, const QString& finalPath) {
    const QByteArray partial = QFile::encodeName(partialPath);
    const QByteArray target = QFile::encodeName(finalPath);
    if (::link(partial.constData(), target.constData()) == 0) {
        ::unlink(partial.constData());
        return true;
    }
    if (errno == EEXIST || QFileInfo::exists(finalPath))
        return false;
    if (std::rename(partial.constData(), target.constData()) != 0)
        throw Refusal(QStringLiteral("Copy could not be renamed to ") + finalPath);
    return true;
}

} // namespace

void snapshotDatabase(sqlite::Database& db, const QString& folder, const QString& fileName) {
    QDir dir(folder);
    makeFolder(dir, folder);
    const QString finalPath = dir.filePath(fileName);
    removeLeftPartials(dir);

    const QString partialPath = makePartial(dir, fileName);
    try {
        copyInto(db.handle(), partialPath);
        // rename() replaces an existing file of the final name in one step.
        if (std::rename(QFile::encodeName(partialPath).constData(),
                        QFile::encodeName(finalPath).constData()) != 0)
            throw Refusal(QStringLiteral("Backup file could not be renamed to ") + fileName);
    } catch (...) {
        QFile::remove(partialPath);
        throw;
    }
}

QString keepCopyBeside(sqlite::Database& db, const QString& bookPath, const QString& label) {
    const QFileInfo book(bookPath);
    const QDir dir = book.absoluteDir();
    const QString stem = book.completeBaseName() + QLatin1Char('_') + label;
    removeLeftPartials(dir);
    const QString partialPath = makePartial(dir, stem + QStringLiteral(".db"));
    try {
        copyInto(db.handle(), partialPath);
        for (int n = 1;; ++n) {
            const QString name = stem + (n == 1 ? QString() : QStringLiteral("-") + QString::number(n)) +
                                 QStringLiteral(".db");
            if (publishWithoutReplacing(partialPath, dir.filePath(name)))
                return dir.filePath(name);
        }
    } catch (...) {
        QFile::remove(partialPath);
        throw;
    }
}

QString copyToBackupFolder(sqlite::Database& db, const QString& bookPath, const QString& folder,
                           const QDateTime& now) {
    const QString target = folder.trimmed();
    if (target.isEmpty())
        throw Refusal(QStringLiteral("Backup path mapping required"));
    if (!QFileInfo::exists(bookPath))
        throw Refusal(QStringLiteral("Active local database binary file not found on disk storage paths."));
    const QString name = configuration::backupFileName(now);
    snapshotDatabase(db, target, name);
    return name;
}

namespace {

QStringList closeCopiesListed(const QDir& dir) {
    QFile list(dir.filePath(kCloseCopyList));
    if (!list.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    for (const QByteArray& line : list.readAll().split('\n')) {
        const QString name = QString::fromUtf8(line).trimmed();
        // Only a plain name of a backup: a list edited by hand removes nothing outside the folder.
        if (name.startsWith(QLatin1String("quenlo_backup_")) && !name.contains(QLatin1Char('/')) &&
            !names.contains(name))
            names << name;
    }
    return names;
}

void writeCloseCopyList(const QDir& dir, const QStringList& names) {
    QSaveFile list(dir.filePath(kCloseCopyList));
    if (!list.open(QIODevice::WriteOnly))
        return; // the copy is made; the next close lists what it finds again
    list.write((names.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    list.commit();
}

} // namespace

QString copyOnCloseToBackupFolder(sqlite::Database& db, const QString& bookPath, const QString& folder,
                                  const QDateTime& now) {
    const QString name = copyToBackupFolder(db, bookPath, folder, now);
    const QDir dir(folder.trimmed());
    QStringList kept;
    for (const QString& listed : closeCopiesListed(dir))
        if (listed != name && QFileInfo(dir.filePath(listed)).isFile())
            kept << listed;
    kept << name;
    // The list is written before anything is removed: a removal cut short leaves a file listed
    // that the next close removes.
    const qsizetype surplus = std::max<qsizetype>(0, kept.size() - kCloseCopiesKept);
    const QStringList removed = kept.mid(0, surplus);
    writeCloseCopyList(dir, kept);
    QStringList left = kept.mid(surplus);
    for (const QString& old : removed)
        if (!QFile::remove(dir.filePath(old)))
            left.prepend(old);
    if (!removed.isEmpty())
        writeCloseCopyList(dir, left);
    return name;
}

QFileInfo newestCopy(const QStringList& folders) {
    static const QStringList forms = {QStringLiteral("quenlo_backup_*.db"),
                                      QStringLiteral("*_before_upgrade_*.db")};
    QFileInfo newest;
    for (const QString& folder : folders) {
        if (folder.trimmed().isEmpty())
            continue;
        for (const QFileInfo& file : QDir(folder.trimmed()).entryInfoList(forms, QDir::Files))
            if (!isLeftPartial(file) && (!newest.exists() || file.lastModified() > newest.lastModified()))
                newest = file;
    }
    return newest;
}

} // namespace backup
