// The real platform services and the slots that hold whichever implementation is installed.
#include "platform/platform.h"

#include "platform/slot.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <cstdio>

namespace platform {

namespace {

class SystemPaths final : public AppPaths {
public:
    // When Qt reports no writable data location, ".Velquor" in the home folder is used instead;
    // mkpath makes every missing parent, and the path is returned whether or not that succeeded.
    QString userDataFolder() const override {
        QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (dir.isEmpty())
            dir = QDir::home().filePath(QStringLiteral(".Velquor"));
        QDir().mkpath(dir);
        return dir;
    }
    QString tempFolder() const override { return QDir::tempPath(); }
    QString executablePath() const override { return QCoreApplication::applicationFilePath(); }
    QString homeFolder() const override { return QDir::homePath(); }
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class StderrConsole final : public Console {
public:
    void printLine(const QString& line) override {
        const QByteArray bytes = line.toUtf8();
        // Printing through "%s" keeps a percent sign in the line from being read as a format
        // directive; the flush puts each line out at once, even when stderr is buffered.
        std::fprintf(stderr, "%s\n", bytes.constData());
        std::fflush(stderr);
    }
};

// A slot starts with the real implementation and, given nullptr, builds a fresh one, so impl is
// never null and paths(), clock() and console() dereference it unchecked.
template <class Interface, class Real> struct Slot {
    std::unique_ptr<Interface> impl = std::make_unique<Real>();
    void set(std::unique_ptr<Interface> next) { impl = next ? std::move(next) : std::make_unique<Real>(); }
};

// A function-local static is built on first use, so a setter called before any getter still finds
// its slot constructed.
Slot<AppPaths, SystemPaths>& pathsSlot() {
    static Slot<AppPaths, SystemPaths> s;
    return s;
}
Slot<Clock, SystemClock>& clockSlot() {
    static Slot<Clock, SystemClock> s;
    return s;
}
Slot<Console, StderrConsole>& consoleSlot() {
    static Slot<Console, StderrConsole> s;
    return s;
}

} // namespace

AppPaths& paths() {
    return *pathsSlot().impl;
}
Clock& clock() {
    return *clockSlot().impl;
}
Console& console() {
    return *consoleSlot().impl;
}

// Installing a replacement destroys the implementation held before, so a reference taken earlier
// from paths() must not be used after this call.
void setPaths(std::unique_ptr<AppPaths> impl) {
    pathsSlot().set(std::move(impl));
}
void setClock(std::unique_ptr<Clock> impl) {
    clockSlot().set(std::move(impl));
}
void setConsole(std::unique_ptr<Console> impl) {
    consoleSlot().set(std::move(impl));
}

void log(const QString& line) {
    console().printLine(line);
}

} // namespace platform
