// The recording process control.
#include "support/fake_process_control.h"

namespace testing_support {

bool FakeProcessControl::startDetached(const QString& program, const QStringList& args) {
    // A detached start has no timeout, so it is logged with -1.
    m_log->detached.append({program, args, -1});
    return m_log->startDetachedResult;
}

// Nothing is run; runAndWaitResult comes back at once, whatever the timeout.
int FakeProcessControl::runAndWait(const QString& program, const QStringList& args, int timeoutMs) {
    m_log->waited.append({program, args, timeoutMs});
    return m_log->runAndWaitResult;
}

// Only the code is recorded; the call returns and the test process goes on.
void FakeProcessControl::exitProcess(int code) {
    m_log->exitCodes.append(code);
}

// The fake writes into m_log, which this scope also holds for the test to read.
ScopedFakeProcessControl::ScopedFakeProcessControl() {
    platform::setProcessControl(std::make_unique<FakeProcessControl>(m_log));
}

ScopedFakeProcessControl::~ScopedFakeProcessControl() {
    platform::setProcessControl(nullptr);
}

} // namespace testing_support
