// Platform fakes that tests install: a folder of their own, a clock they set, a console they read.
#pragma once

#include "platform/platform.h"

#include <QStringList>

#include <memory>

namespace testing_support {

class FakePaths final : public platform::AppPaths {
public:
    explicit FakePaths(QString root) : m_root(std::move(root)) {}
    QString userDataFolder() const override;
    QString tempFolder() const override;
    QString executablePath() const override;
    QString homeFolder() const override;

private:
    QString m_root;
};

// A clock that stands still at the time a test sets.
class FakeClock final : public platform::Clock {
public:
    explicit FakeClock(std::shared_ptr<QDateTime> now) : m_now(std::move(now)) {}
    QDateTime now() const override { return *m_now; }

private:
    std::shared_ptr<QDateTime> m_now;
};

// A console that keeps every line it is given.
class RecordingConsole final : public platform::Console {
public:
    explicit RecordingConsole(std::shared_ptr<QStringList> lines) : m_lines(std::move(lines)) {}
    void printLine(const QString& line) override { m_lines->append(line); }

private:
    std::shared_ptr<QStringList> m_lines;
};

} // namespace testing_support
