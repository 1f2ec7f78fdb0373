// A process control that starts nothing and never ends the test: it records every call, and
// answers with the results a test sets.
#pragma once

#include "platform/process_control.h"

#include <QList>

#include <memory>

namespace testing_support {

struct ProcessCall {
    QString program;
    QStringList args;
    int timeoutMs = -1; // runAndWait only
};

// What the fake saw, shared with the test (the fake itself belongs to the platform slot).
struct ProcessLog {
    QList<ProcessCall> detached;
    QList<ProcessCall> waited;
    QList<int> exitCodes;
    // Answers the fake gives.
    bool startDetachedResult = true;
    int runAndWaitResult = 0;
};

class FakeProcessControl final : public platform::ProcessControl {
public:
    explicit FakeProcessControl(std::shared_ptr<ProcessLog> log) : m_log(std::move(log)) {}
    bool startDetached(const QString& program, const QStringList& args) override;
    int runAndWait(const QString& program, const QStringList& args, int timeoutMs) override;
    void exitProcess(int code) override;

private:
    std::shared_ptr<ProcessLog> m_log;
};

// Installs a fake for the life of this object and restores the real one after.
class ScopedFakeProcessControl {
public:
    ScopedFakeProcessControl();
    ~ScopedFakeProcessControl();
    ScopedFakeProcessControl(const ScopedFakeProcessControl&) = delete;
    ScopedFakeProcessControl& operator=(const ScopedFakeProcessControl&) = delete;
    ProcessLog& log() { return *m_log; }

private:
    std::shared_ptr<ProcessLog> m_log = std::make_shared<ProcessLog>();
};

} // namespace testing_support
