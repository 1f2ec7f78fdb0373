// The toast overlay: one frameless child of the window, laid out against the window's size and
// removed by its own timer.
#include "presentation/widgets/app_utils.h"

#include "presentation/widgets/marked_label.h"
#include "presentation/widgets/snack_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

const QString kToastName = QStringLiteral("appToast");

QPixmap drawIcon(ToastIcon icon, qreal ratio) {
    const int side = 16;
    QPixmap pixmap(QSize(side, side) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(theme::kWhite, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (icon) {
    case ToastIcon::checkCircleRounded: {
        // A filled disc with the tick cut out, so the notice's colour shows through it.
        p.setPen(Qt::NoPen);
        p.setBrush(theme::kWhite);
        p.drawEllipse(QRectF(1, 1, 14, 14));
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.setPen(QPen(Qt::black, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(4.6, 8.2), QPointF(7.0, 10.6), QPointF(11.6, 5.8)}));
        break;
    }
    case ToastIcon::errorOutlineRounded:
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.drawLine(QPointF(8, 4.8), QPointF(8, 8.6));
        p.drawPoint(QPointF(8, 11.2));
        break;
    case ToastIcon::warningAmberRounded: {
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(QPolygonF({QPointF(8, 1.8), QPointF(14.8, 14), QPointF(1.2, 14)}));
        p.drawLine(QPointF(8, 6.2), QPointF(8, 9.4));
        p.drawPoint(QPointF(8, 11.8));
        break;
    }
    }
    return pixmap;
}

const char* iconName(ToastIcon icon) {
    switch (icon) {
    case ToastIcon::checkCircleRounded:
        return "checkCircleRounded";
    case ToastIcon::errorOutlineRounded:
        return "errorOutlineRounded";
    case ToastIcon::warningAmberRounded:
        return "warningAmberRounded";
    }
    return "";
}

// The floating notice. It follows its window's size while shown.
class Toast final : public QWidget {
public:
    Toast(QWidget* window, const QColor& color, ToastIcon icon, const QString& message)
        : QWidget(window), m_color(color) {
        setObjectName(kToastName);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setProperty("toastIcon", QString::fromLatin1(iconName(icon)));

        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(14, 12, 14, 12);
        row->setSpacing(10);

        auto* iconLabel = new QLabel(this);
        iconLabel->setObjectName(QStringLiteral("appToastIcon"));
        iconLabel->setFixedSize(16, 16);
        iconLabel->setPixmap(drawIcon(icon, window->devicePixelRatioF()));
        row->addWidget(iconLabel, 0, Qt::AlignVCenter);

        auto* text = new MarkedLabel(this);
        text->setObjectName(QStringLiteral("appToastText"));
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        text->setText(message);
        QFont font = text->font();
        font.setPointSize(12);
        font.setWeight(QFont::Bold);
        text->setFont(font);
        QPalette palette = text->palette();
        palette.setColor(QPalette::WindowText, theme::kWhite);
        text->setPalette(palette);
        row->addWidget(text, 1, Qt::AlignVCenter);

        auto* timer = new QTimer(this);
        timer->setObjectName(QStringLiteral("appToastTimer"));
        timer->setSingleShot(true);
        timer->setInterval(AppUtils::kToastDurationMs);
        connect(timer, &QTimer::timeout, this, &QObject::deleteLater);
        timer->start();

        window->installEventFilter(this);
        place();
    }

    // Stops being the shown notice at once; the object itself goes with the next event round.
    void dismiss() {
        setObjectName(QString());
        hide();
        deleteLater();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            place();
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 6, 6);
        p.fillPath(path, m_color);
    }

private:
    // Margins against the window: left W - 360 (20 in a window of 400 or less), right 20,
    // top 24, bottom H - 100. The notice sits on the bottom margin, as high as its content.
    // A window that keeps a room for its messages at its foot shows the notice there instead, at
    // the right end of the room, so that it covers nothing of the page.
    void place() {
        const QWidget* window = parentWidget();
        const QRect room = SnackBar::keptRoom(window);
        if (!room.isEmpty()) {
            placeInRoom(room);
            return;
        }
        const int w = window->width();
        const int left = w > 400 ? w - 360 : 20;
        const int width = qMax(0, w - left - 20);
        const int floor = 100; // H - (H - 100)
        const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                         : layout()->totalSizeHint().height();
        const int top = qMax(24, floor - height);
        setGeometry(left, top, width, height);
        raise();
    }

    // As wide as the longest line of the text needs (at least the usual 340), against the room's
    // right end, in the room's font: on the room's line when it fits there, else grown upwards
    // from the room's foot by the lines it wraps to, so that the whole message is read at once.
    void placeInRoom(const QRect& room) {
        auto* text = findChild<MarkedLabel*>(QStringLiteral("appToastText"));
        // Measured in the font the style sheet gives it, not the one it has before it is shown.
        text->ensurePolished();
        if (!m_inRoom) {
            m_inRoom = true;
            QFont font = parentWidget()->font();
            font.setWeight(QFont::Bold);
            text->setFont(font);
            layout()->setContentsMargins(12, 3, 12, 3);
            // The words take the notice's whole height, however many lines they wrap to.
            layout()->setAlignment(text, Qt::Alignment());
        }
        const QMargins m = layout()->contentsMargins();
        const int chrome = 16 + 10 + m.left() + m.right() + 4;
        const int line = SnackBar::longestLine(text->text(), text->fontMetrics()) + chrome;
        const int width = qMax(0, qMin(qMax(340, line), room.width() - 40));
        // The words' own height at the width the row leaves them beside the icon.
        const int lines = text->heightForWidth(qMax(1, width - (16 + 10 + m.left() + m.right())));
        // One line takes the room's line, whatever the weight of the notice's font.
        const int wrapped = 2 * lines < 3 * text->fontMetrics().height() ? 0 : lines + m.top() + m.bottom();
        const int height = qMin(qMax(room.height(), wrapped), room.bottom() + 1);
        setGeometry(room.right() + 1 - 20 - width, room.bottom() + 1 - height, width, height);
        raise();
    }

    // Laid out for the room kept at the window's foot.
    bool m_inRoom = false;
    QColor m_color;
};

} // namespace

void AppUtils::showToast(const QColor& color, QWidget* context, ToastIcon icon, const QString& message) {
    if (!context)
        return;
    QWidget* window = context->window();
    // One notice at a time: the one shown gives way to the new one immediately.
    for (QWidget* shown : window->findChildren<QWidget*>(kToastName, Qt::FindDirectChildrenOnly))
        if (auto* toast = dynamic_cast<Toast*>(shown))
            toast->dismiss();
    auto* toast = new Toast(window, color, icon, message);
    toast->show();
}

void AppUtils::toastSuccess(QWidget* context, const QString& message) {
    showToast(kSuccessColor, context, ToastIcon::checkCircleRounded, message);
}

void AppUtils::toastError(QWidget* context) {
    showToast(kErrorColor, context, ToastIcon::errorOutlineRounded, kErrorText);
}

void AppUtils::toastError(QWidget* context, const QString& outcome) {
    showToast(kErrorColor, context, ToastIcon::errorOutlineRounded, kErrorText + QLatin1Char(' ') + outcome);
}

void AppUtils::toastWarning(QWidget* context) {
    showToast(kWarningColor, context, ToastIcon::warningAmberRounded, kWarningText);
}
