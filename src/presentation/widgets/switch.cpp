// The switch's painting.
#include "presentation/widgets/switch.h"

#include "presentation/widgets/theme.h"

#include <QPainter>

// Fixed at the 52 by 32 hint, so no layout stretches the track; checkable, so each click flips
// isChecked.
Switch::Switch(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(sizeHint());
}

void Switch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset 2 px at the sides and 4 at top and bottom: a 48 by 24 track with radius 12, round at
    // both ends.
    const QRectF track = QRectF(rect()).adjusted(2, 4, -2, -4);
    const qreal radius = track.height() / 2;
    const bool on = isChecked();
    // Keyboard focus shows as a darker outline rather than a dotted frame.
    const QColor outline = hasFocus() ? theme::kOnPrimaryContainer : theme::kOutline;
    p.setPen(on && !hasFocus() ? Qt::NoPen : QPen(outline, 2));
    p.setBrush(on ? theme::kPrimary : theme::kSurfaceContainer);
    p.drawRoundedRect(track, radius, radius);

    // The thumb grows from 12 to 16 px when on, and sits 12 px in from the track's end, centred in
    // its round cap.
    const qreal thumb = on ? track.height() - 8 : track.height() - 12;
    const qreal cx = on ? track.right() - radius : track.left() + radius;
    p.setPen(Qt::NoPen);
    p.setBrush(on ? theme::kOnPrimary : theme::kOutline);
    p.drawEllipse(QPointF(cx, track.center().y()), thumb / 2, thumb / 2);
}
