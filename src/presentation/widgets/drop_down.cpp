// The drop-down's own chevron and its rounded popup.
#include "presentation/widgets/drop_down.h"

#include "presentation/widgets/theme.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kPopupRadius = 8;

} // namespace

DropDown::DropDown(QWidget* parent) : QComboBox(parent) {
    // A long entry must not widen the form: the field takes the width the form gives it, and the
    // popup shows entries in full.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(8);
    view()->setObjectName(QStringLiteral("dropDownList"));
}

void DropDown::showPopup() {
    view()->setMinimumWidth(qMax(width(), view()->sizeHintForColumn(0) + 32));
    QComboBox::showPopup();
    // The popup is a window of its own; without a compositor its corners cannot be see-through,
    // so they are cut off.
    QWidget* popup = view()->window();
    popup->setObjectName(QStringLiteral("dropDownPopup"));
    QPainterPath shape;
    shape.addRoundedRect(QRectF(popup->rect()), kPopupRadius, kPopupRadius);
    popup->setMask(QRegion(shape.toFillPolygon().toPolygon()));
}

void DropDown::paintEvent(QPaintEvent* event) {
    QComboBox::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(isEnabled() ? theme::kOnSurfaceVariant : theme::kOutline, 1.8, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    const QPointF c(width() - 18, height() / 2.0);
    p.drawPolyline(QPolygonF({c + QPointF(-5, -2.5), c + QPointF(0, 2.5), c + QPointF(5, -2.5)}));
}
