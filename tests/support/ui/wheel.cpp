// The wheel turn: one event at the widget's centre.
#include "support/ui/wheel.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

namespace testing_support::ui {

void turnWheel(QWidget* w, int notches) {
    if (!w)
        return;
    const QPointF at = QRectF(w->rect()).center();
    QWheelEvent event(at, w->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

} // namespace testing_support::ui
