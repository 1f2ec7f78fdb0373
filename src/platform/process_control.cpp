// The real process control over QProcess, and the slot that holds whichever one is installed.
#include "platform/process_control.h"

#include "platform/slot.h"

#include <QProcess>

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

class SystemProcessControl final : public ProcessControl {
public:
    bool startDetached(const QString& program, const QStringList& args) override {
        return QProcess::startDetached(program, args);
    }

    int runAndWait(const QString& program, const QStringList& args, int timeoutMs) override {
        QProcess process;
        process.start(program, args);
        if (!process.waitForStarted(timeoutMs))
            return -1;
        if (!process.waitForFinished(timeoutMs)) {
            process.kill();
            process.waitForFinished(1000);
            return -1;
        }
        if (process.exitStatus() != QProcess::NormalExit)
            return -1;
        return process.exitCode();
    }

    void exitProcess(int code) override {
        // "At once": no event loop to drain and no static destructors to run while windows are
        // still alive (tearing those down out of order is what crashes on the way out). The
        // database needs no close: every write was a committed transaction.
        std::fflush(nullptr);
        std::_Exit(code);
    }
};

Slot<ProcessControl, SystemProcessControl>& slot() {
    static Slot<ProcessControl, SystemProcessControl> s;
    return s;
}

} // namespace

ProcessControl& processControl() {
    return *slot().impl;
}

void setProcessControl(std::unique_ptr<ProcessControl> impl) {
    slot().set(std::move(impl));
}

} // namespace platform
