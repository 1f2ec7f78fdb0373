// The application the fresh-process window probes run in: it notes when the first paint of a
// watched widget has ended, on the monotonic clock and with the memory resident then.
#pragma once

#include "probe_clock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSize>

#include <functional>
#include <optional>

namespace bench {

// Notes when the outermost event that painted a watched widget has been handled: the paint of
// one widget is part of one pass over the window, which ends with that event.
// The size every probe opens its window at, the program's and the bare one's alike: painting a
// window's first screenful costs by its area.
inline constexpr QSize kProbeWindowSize{1920, 1080};

class ProbeApplication final : public QApplication {
public:
    using QApplication::QApplication;

    void watch(std::function<bool(QWidget*)> painted);
    // From watch() to the end of the paint.
    std::optional<double> paintedMs() const { return m_paintedAt; }
    // The monotonic moment the paint ended.
    double paintedAtMonotonicMs() const { return m_paintedAtMonotonic; }
    // The process's resident memory when the paint ended, in MiB.
    double residentAtPaintMiB() const { return m_residentAtPaint; }
    // The processor time this thread spent from watch() to the paint: the wall time less the
    // waits of a machine that is busy with other work.
    double cpuSpentMs() const { return m_cpuAt - m_cpuStart; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    std::function<bool(QWidget*)> m_watched;
    QElapsedTimer m_clock;
    double m_cpuStart = 0.0;
    double m_cpuAt = 0.0;
    double m_paintedAtMonotonic = 0.0;
    double m_residentAtPaint = 0.0;
    std::optional<double> m_paintedAt;
    bool m_pending = false;
    int m_depth = 0;
};

} // namespace bench
