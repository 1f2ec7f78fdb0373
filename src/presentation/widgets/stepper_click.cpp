// The stepper's click.
#include "presentation/widgets/stepper_click.h"

#include <QMouseEvent>
#include <QRect>

int stepperClick(const QEvent* event, const QRect& minus, const QRect& plus) {
    // A list turns the second press of two quick clicks into a double-click, and never passes on
    // the release that follows it: that click counts at its double-click.
    if (event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::MouseButtonDblClick)
        return 0;
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return 0;
    const QPoint at = mouse->position().toPoint();
    if (minus.contains(at))
        return -1;
    if (plus.contains(at))
        return +1;
    return 0;
}
