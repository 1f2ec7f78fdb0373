// The snack bar overlay: a child of the window, laid out against the window's size and hidden by
// its own timer.
#include "presentation/widgets/snack_bar.h"

#include "presentation/widgets/marked_label.h"
#include "presentation/widgets/navigator.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <algorithm>

namespace {

const QString kName = QStringLiteral("snackBar");
// The message as it was given, whatever its label shows.
const char* const kMessage = "message";
constexpr int kMargin = 24;
constexpr int kMaxWidth = 720;
constexpr int kPaddingX = 18;
constexpr int kPaddingY = 12;
// Between a message in the kept room and the room's edges.
constexpr int kRoomGap = 6;

} // namespace

SnackBar::SnackBar(QWidget* window)
    : QWidget(window), m_text(new MarkedLabel(this)), m_timer(new QTimer(this)) {
    setObjectName(kName);
    // It reports; the controls under it stay usable.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPaddingX, kPaddingY, kPaddingX, kPaddingY);
    m_text->setObjectName(QStringLiteral("snackBarText"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    row->addWidget(m_text);
    m_timer->setObjectName(QStringLiteral("snackBarTimer"));
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &QWidget::hide);
    window->installEventFilter(this);
}

SnackBar* SnackBar::of(const QWidget* context) {
    if (!context)
        return nullptr;
    return context->window()->findChild<SnackBar*>(kName, Qt::FindDirectChildrenOnly);
}

SnackBar* SnackBar::ensure(QWidget* context) {
    SnackBar* bar = of(context);
    if (!bar) {
        bar = new SnackBar(context->window());
        bar->hide();
    }
    return bar;
}

void SnackBar::showMessage(QWidget* context, const QString& text, const QColor& colour, int durationMs) {
    if (context)
        ensure(context)->present(text, colour, durationMs);
}

void SnackBar::keepClearOfFoot(QWidget* context, int height) {
    if (context)
        ensure(context)->m_lift = height;
}

void SnackBar::present(const QString& text, const QColor& colour, int durationMs) {
    setProperty(kMessage, text);
    // In the room kept at the foot a message of several lines reads across it, so that it stays
    // within the room and covers nothing above it.
    m_text->setText(keptRoom(parentWidget()).isEmpty()
                        ? text
                        : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(QStringLiteral("   ")));
    m_colour = colour;
    QWidget::show();
    place();
    update();
    m_timer->start(durationMs);
}

QString SnackBar::text() const {
    return property(kMessage).toString();
}

int SnackBar::durationMs() const {
    return m_timer->interval();
}

bool SnackBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        place();
    return QWidget::eventFilter(watched, event);
}

void SnackBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 8, 8);
    p.fillPath(path, m_colour);
}

int SnackBar::roomHeight(const QWidget* window) {
    return QFontMetrics(window->font()).height() + 2 * kPaddingY + 2 * kRoomGap;
}

QRect SnackBar::keptRoom(const QWidget* window) {
    const Navigator* nav = qobject_cast<const Navigator*>(window);
    if (!nav && window)
        nav = window->findChild<const Navigator*>();
    if (!nav || !nav->isVisible() || nav->contentsMargins().bottom() <= 0)
        return {};
    const int room = nav->contentsMargins().bottom();
    return QRect(nav->mapTo(window, QPoint(0, nav->height() - room)), QSize(nav->width(), room));
}

// Centred at the foot of the window, as wide as the text needs up to a limit, never wider than
// the window less its margins. In the room the window keeps for messages it may take the room's
// whole width, so as to stay on one line there.
void SnackBar::place() {
    const QWidget* window = parentWidget();
    const QMargins m = layout()->contentsMargins();
    const int textWidth = m_text->singleLineWidth() + m.left() + m.right() + 2;
    const QRect room = keptRoom(window);
    const int limit = room.isEmpty() ? kMaxWidth : room.width() - 2 * kMargin;
    const int width = qMax(0, std::min({qMax(320, textWidth), limit, window->width() - 2 * kMargin}));
    const int height = layout()->totalHeightForWidth(width);
    const int bottom = room.isEmpty() ? window->height() - kMargin - m_lift : room.bottom() + 1 - kRoomGap;
    setGeometry((window->width() - width) / 2, bottom - height, width, height);
    raise();
}
