// What the program takes from the operating system, one small interface each, with a real
// implementation installed at start. Tests install fakes (tests/support) through the setters.
#pragma once

#include <QDateTime>
#include <QString>

#include <memory>

namespace platform {

// Standard folders of this user and this program.
class AppPaths {
public:
    virtual ~AppPaths() = default;
    // The per-user application data folder ("<data>/Velquor"); created when missing.
    virtual QString userDataFolder() const = 0;
    virtual QString tempFolder() const = 0;
    virtual QString executablePath() const = 0;
    virtual QString homeFolder() const = 0;
};

// "Now", in local time. Everything that stamps a date asks this clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

// The diagnostic console: one UTF-8 line per call.
class Console {
public:
    virtual ~Console() = default;
    virtual void printLine(const QString& line) = 0;
};

AppPaths& paths();
Clock& clock();
Console& console();

// Install a replacement; nullptr restores the real implementation.
void setPaths(std::unique_ptr<AppPaths> impl);
void setClock(std::unique_ptr<Clock> impl);
void setConsole(std::unique_ptr<Console> impl);

// Shorthand for console().printLine().
void log(const QString& line);

} // namespace platform
