// The focus ring, drawn after the focused control has painted itself.
#include "presentation/widgets/focus_ring.h"

#include "presentation/widgets/theme.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

namespace focus_ring {

namespace {

// An area sheet's rule for a control's border wins over any :focus rule of the program's sheet
// (a widget's own sheet always does), so the ring is painted rather than styled.
class FocusRing final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            // A list or a text area paints in its viewport, which its own focus change leaves alone.
            if (auto* area = qobject_cast<QAbstractScrollArea*>(watched))
                area->viewport()->update();
            return false;
        case QEvent::Paint:
            // Windows of their own (not widgets) paint too.
            return m_painting || !watched->isWidgetType() ? false
                                                          : paintOver(static_cast<QWidget*>(watched), event);
        default:
            return false;
        }
    }

private:
    bool paintOver(QWidget* target, QEvent* event) {
        // The control its window gives the focus to, shown even while another window is in front.
        // A drop-down's open list shows its row instead.
        if (target->window()->windowType() == Qt::Popup)
            return false;
        QWidget* focus = target->window()->focusWidget();
        if (!focus || (target != focus && !isViewportOf(target, focus)))
            return false;
        m_painting = true;
        QCoreApplication::sendEvent(target, event);
        m_painting = false;
        drawRing(target);
        return true;
    }

    static bool isViewportOf(const QWidget* target, const QWidget* focus) {
        const auto* area = qobject_cast<const QAbstractScrollArea*>(focus);
        return area && area->viewport() == target;
    }

    static void drawRing(QWidget* target) {
        QPainter painter(target);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::NoBrush);
        const QRectF outer = QRectF(target->rect()).adjusted(1, 1, -1, -1);
        const qreal radius = std::min<qreal>(6.0, std::min(outer.width(), outer.height()) / 2);
        painter.setPen(QPen(theme::kOnPrimaryContainer, 2));
        painter.drawRoundedRect(outer, radius, radius);
        painter.setPen(QPen(theme::kWhite, 1.5));
        painter.drawRoundedRect(outer.adjusted(1.75, 1.75, -1.75, -1.75), std::max<qreal>(0, radius - 1.75),
                                std::max<qreal>(0, radius - 1.75));
    }

    bool m_painting = false;
};

} // namespace

void install(QApplication& app) {
    static FocusRing* ring = nullptr;
    if (ring)
        return;
    ring = new FocusRing(&app);
    app.installEventFilter(ring);
}

} // namespace focus_ring
