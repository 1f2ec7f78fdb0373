// The click hold: the application's last mouse release, read by an event filter on each held
// control when it shows, and compared with the time of the next press it gets. Event times, not
// the wall clock, so that a click's two halves are told apart as the window system told them.
#include "presentation/widgets/click_hold.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <optional>

namespace {

const char* const kHolding = "holdingClicks";

// Notes when the last mouse button went up, anywhere in the application.
class LastRelease final : public QObject {
public:
    static LastRelease& instance() {
        static LastRelease* watcher = [] {
            auto* w = new LastRelease(qApp);
            qApp->installEventFilter(w);
            return w;
        }();
        return *watcher;
    }
    std::optional<quint64> timestamp() const { return m_timestamp; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease)
            m_timestamp = static_cast<QMouseEvent*>(event)->timestamp();
        return QObject::eventFilter(watched, event);
    }

private:
    using QObject::QObject;
    std::optional<quint64> m_timestamp;
};

class ClickHold final : public QObject {
public:
    explicit ClickHold(QWidget* control) : QObject(control), m_control(control) {
        LastRelease::instance();
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
            m_shownAfter = LastRelease::instance().timestamp();
            m_control->setProperty(kHolding, m_shownAfter.has_value());
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            m_swallowing = completesTheClickBefore(static_cast<QMouseEvent*>(event));
            m_shownAfter.reset();
            m_control->setProperty(kHolding, false);
            if (m_swallowing)
                return true;
            break;
        case QEvent::MouseButtonRelease:
            if (m_swallowing) {
                m_swallowing = false;
                return true;
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool completesTheClickBefore(const QMouseEvent* press) const {
        if (m_swallowing)
            return true;
        return m_shownAfter && press->timestamp() >= *m_shownAfter &&
               press->timestamp() - *m_shownAfter < quint64(QApplication::doubleClickInterval());
    }

    QWidget* m_control;
    std::optional<quint64> m_shownAfter;
    bool m_swallowing = false;
};

} // namespace

void holdClicksWhenShown(QWidget* control) {
    new ClickHold(control);
}

bool isHoldingClicks(const QWidget* control) {
    return control && control->property(kHolding).toBool();
}
