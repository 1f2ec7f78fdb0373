// The rotating-arc progress indicator.
#include "presentation/widgets/spinner.h"

#include <QPainter>
#include <QVariantAnimation>

Spinner::Spinner(QColor color, QWidget* parent)
    : QWidget(parent), m_color(color), m_animation(new QVariantAnimation(this)) {
    // The 48 by 48 of `sizeHint`, kept fixed.
    setFixedSize(sizeHint());
    m_animation->setStartValue(0);
    m_animation->setEndValue(360);
    m_animation->setDuration(1000);
    // A loop count of -1 repeats forever: one full turn, from 0 to 360 degrees, each second.
    m_animation->setLoopCount(-1);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_angle = v.toInt();
        update();
    });
}

void Spinner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(m_color, 4, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    // Inset by the pen's width, so the 4-pixel round-capped arc stays inside the widget.
    const QRectF r = QRectF(rect()).adjusted(4, 4, -4, -4);
    // QPainter takes angles in sixteenths of a degree. The negated start turns the arc clockwise
    // as the angle grows, and the 270-degree span leaves a quarter open.
    p.drawArc(r, -m_angle * 16, 270 * 16);
}

void Spinner::showEvent(QShowEvent*) {
    // The animation runs only while the spinner is shown.
    m_animation->start();
}
void Spinner::hideEvent(QHideEvent*) {
    m_animation->stop();
}
