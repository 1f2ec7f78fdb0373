// One application-wide filter: a wheel turned over a value control without the focus goes on to
// the widgets under it (the page's scroll area) as if the control were not there.
#include "presentation/widgets/wheel_guard.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QWheelEvent>

namespace wheel_guard {

namespace {

bool isValueControl(const QWidget* w) {
    // A scroll bar is a slider whose wheel is the scrolling itself.
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           (qobject_cast<const QAbstractSlider*>(w) && !qobject_cast<const QScrollBar*>(w));
}

// The value control `w` is or lies inside (a spin box's line edit), within its window.
QWidget* valueControlOf(QWidget* w) {
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (isValueControl(w))
            return w;
    return nullptr;
}

bool holdsFocus(const QWidget* control) {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == control || control->isAncestorOf(focus));
}

// Offers the turn to each widget under the control, nearest first, until one takes it.
void passOn(QWidget* target, QWidget* control, const QWheelEvent& wheel) {
    QPointF at = target->mapTo(control, wheel.position());
    for (QWidget* w = control; !w->isWindow() && !w->testAttribute(Qt::WA_NoMousePropagation);) {
        at = w->mapToParent(at);
        w = w->parentWidget();
        if (!w)
            return;
        QWheelEvent copy(at, wheel.globalPosition(), wheel.pixelDelta(), wheel.angleDelta(), wheel.buttons(),
                         wheel.modifiers(), wheel.phase(), wheel.inverted(), wheel.source(),
                         wheel.pointingDevice());
        copy.setTimestamp(wheel.timestamp());
        if (QCoreApplication::sendEvent(w, &copy) && copy.isAccepted())
            return;
    }
}

class WheelGuard final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Wheel && type != QEvent::Polish) || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (type == QEvent::Polish) {
            // A wheel turned over a control of wheel focus would give it the focus first, and then
            // the turn.
            if (isValueControl(widget) && (widget->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
                widget->setFocusPolicy(Qt::StrongFocus);
            return false;
        }
        QWidget* control = valueControlOf(widget);
        if (!control || holdsFocus(control))
            return false;
        passOn(widget, control, *static_cast<QWheelEvent*>(event));
        // Taken here, so that the toolkit does not offer the same turn to the same widgets again.
        event->accept();
        return true;
    }
};

} // namespace

void install(QApplication& app) {
    static WheelGuard* guard = nullptr;
    if (guard)
        return;
    guard = new WheelGuard(&app);
    app.installEventFilter(guard);
}

} // namespace wheel_guard
