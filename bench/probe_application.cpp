// The probes' paint watch.
#include "probe_application.h"

#include <QWidget>

namespace bench {

// Arms the watch by clearing any earlier paint and restarting the wall and thread-CPU clocks, so
// every reading runs from this call.
void ProbeApplication::watch(std::function<bool(QWidget*)> painted) {
    m_watched = std::move(painted);
    m_paintedAt.reset();
    m_cpuStart = threadCpuMs();
    m_clock.start();
}

bool ProbeApplication::notify(QObject* receiver, QEvent* event) {
    // Tested before dispatch, while the receiver and event are as delivered.
    const bool watchedPaint = m_watched && !m_paintedAt && event->type() == QEvent::Paint &&
                              receiver->isWidgetType() && m_watched(static_cast<QWidget*>(receiver));
    ++m_depth;
    const bool result = QApplication::notify(receiver, event);
    --m_depth;
    // A watched paint inside nested events stays pending until the outermost one returns; then the
    // moments are noted once and the watch is disarmed.
    m_pending = m_pending || watchedPaint;
    if (m_pending && m_depth == 0) {
        m_paintedAt = double(m_clock.nsecsElapsed()) / 1e6;
        m_paintedAtMonotonic = monotonicMs();
        m_cpuAt = threadCpuMs();
        m_residentAtPaint = residentMiB();
        m_pending = false;
        m_watched = nullptr;
    }
    return result;
}

} // namespace bench
