// The run's book copies.
#include "book_copies.h"

#include "bench_platform.h"

#include "data/database_helper.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

#include <unistd.h>

namespace bench {

namespace {

// Shared state that useBook fills in. The other functions here read it, so useBook must have run
// before any copy is made.
struct Files {
    QString base;    // the book with the program's indexes, never opened again
    QString folder;  // where the copies go
    QString reading; // the reading copy's folder
};

Files& files() {
    static Files f;
    return f;
}

// The existing target is removed first because QFile::copy does not overwrite. The copy is then
// reopened and fsynced, so its pages are already on disk before any timed write touches it.
void copyThrough(const QString& from, const QString& to) {
    QFile::remove(to);
    if (!QFile::copy(from, to))
        throw std::runtime_error("cannot copy the book to " + to.toStdString());
    QFile copy(to);
    if (!copy.open(QIODevice::ReadWrite) || ::fsync(copy.handle()) != 0)
        throw std::runtime_error("cannot write the copy through to the disk: " + to.toStdString());
}

// Wipes the named folder before copying, so reusing a name always gives a copy of the base and
// never leftovers from an earlier row.
QString copyInto(const QString& folderName) {
    const QString folder = QDir(files().folder).filePath(folderName);
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    copyThrough(files().base, QDir(folder).filePath(DatabaseHelper::kFileName));
    return folder;
}

// The helper is reset before the folder changes, so the next database() call opens the file in the
// new folder rather than keeping the old connection.
void pointStoreAt(const QString& folder) {
    DatabaseHelper::instance().resetForTests();
    useDataFolder(folder);
}

QString& ownCopy() {
    static QString folder;
    return folder;
}

} // namespace

sqlite::Database& book() {
    return DatabaseHelper::instance().database();
}

// Runs once at the start of a run. It removes everything already under `folder`.
void useBook(const QString& book, const QString& folder) {
    Files& f = files();
    f.folder = folder;
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    // The indexes are made once, on a copy that then stands for the book as generated.
    const QString baseFolder = QDir(folder).filePath(QStringLiteral("base"));
    QDir().mkpath(baseFolder);
    f.base = QDir(baseFolder).filePath(DatabaseHelper::kFileName);
    copyThrough(book, f.base);
    pointStoreAt(baseFolder);
    // Opening the base copy lets the program build its indexes in it. The reset that follows
    // closes it, so the reading copy and every writing copy are taken from an indexed, closed
    // file.
    DatabaseHelper::instance().database();
    DatabaseHelper::instance().resetForTests();
    f.reading = copyInto(QStringLiteral("reading"));
    pointStoreAt(f.reading);
}

QString freshCopy(const QString& name) {
    return copyInto(name);
}

// The store is closed before the previous writing copy is deleted. Every writing copy uses the
// same folder name, so only one exists at a time.
void switchToFreshCopy() {
    DatabaseHelper::instance().resetForTests();
    if (!ownCopy().isEmpty())
        QDir(ownCopy()).removeRecursively();
    ownCopy() = copyInto(QStringLiteral("writing"));
    useDataFolder(ownCopy());
}

// `back` points the store at the reading copy, then deletes the writing copy. It runs on both the
// normal path and the exception path, and the exception is rethrown.
void onOwnCopy(const std::function<void()>& body) {
    const auto back = [] {
        pointStoreAt(files().reading);
        if (!ownCopy().isEmpty())
            QDir(ownCopy()).removeRecursively();
        ownCopy().clear();
    };
    switchToFreshCopy();
    try {
        body();
    } catch (...) {
        back();
        throw;
    }
    back();
}

} // namespace bench
