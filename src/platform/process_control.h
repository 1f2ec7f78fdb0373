// Process control: start a program without waiting, run one and wait for it, end this process.
// The real implementation is installed at start; tests install a fake that only records.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace platform {

class ProcessControl {
public:
    virtual ~ProcessControl() = default;
    // Starts `program` and leaves it running on its own; false when it could not be started.
    virtual bool startDetached(const QString& program, const QStringList& args) = 0;
    // Runs `program` and waits for it at most `timeoutMs`; yields its exit code, or -1 when it
    // could not start, crashed or ran out of time (it is then killed).
    virtual int runAndWait(const QString& program, const QStringList& args, int timeoutMs) = 0;
    // Ends this process with `code` at once. The real one never returns; a fake may.
    virtual void exitProcess(int code) = 0;
};

ProcessControl& processControl();
// Install a replacement; nullptr restores the real implementation.
void setProcessControl(std::unique_ptr<ProcessControl> impl);

} // namespace platform
