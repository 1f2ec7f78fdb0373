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
// Above and below the line of the room the window keeps for its messages, as a status bar has.
constexpr int kRoomPadding = 3;
// Beside the words of a message in that room.
constexpr int kRoomInsetX = 12;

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
    // In the room kept at the foot a message takes the room's one line and covers nothing, so it
    // may take the pointer: the whole text is its tooltip.
    const bool inRoom = !keptRoom(parentWidget()).isEmpty();
    setAttribute(Qt::WA_TransparentForMouseEvents, !inRoom);
    layout()->setContentsMargins(inRoom ? QMargins(kRoomInsetX, 0, kRoomInsetX, 0)
                                        : QMargins(kPaddingX, kPaddingY, kPaddingX, kPaddingY));
    m_text->setWordWrap(!inRoom);
    m_text->setText(text);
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
    const qreal radius = keptRoom(parentWidget()).isEmpty() ? 8 : 4;
    path.addRoundedRect(QRectF(rect()), radius, radius);
    p.fillPath(path, m_colour);
}

int SnackBar::roomHeight(const QWidget* window) {
    return QFontMetrics(window->font()).height() + 2 * kRoomPadding;
}

QString SnackBar::roomLine(const QString& message, const QFontMetrics& metrics, int width) {
    const QString first = message.trimmed().section(QLatin1Char('\n'), 0, 0).trimmed();
    return metrics.horizontalAdvance(first) <= width ? first
                                                     : metrics.elidedText(first, Qt::ElideRight, width);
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
// the window less its margins. In the room the window keeps for messages it fills the room's
// height and may take its whole width, its text on the room's one line.
void SnackBar::place() {
    const QWidget* window = parentWidget();
    const QMargins m = layout()->contentsMargins();
    const QRect room = keptRoom(window);
    if (!room.isEmpty()) {
        const QString message = text();
        const int limit = qMax(0, std::min(room.width(), window->width()) - 2 * kMargin);
        const QString whole = roomLine(message, m_text->fontMetrics(), QWIDGETSIZE_MAX);
        const int wanted = m_text->fontMetrics().horizontalAdvance(whole) + m.left() + m.right() + 2;
        const int width = std::min(qMax(320, wanted), limit);
        const QString line = roomLine(message, m_text->fontMetrics(), width - m.left() - m.right() - 2);
        m_text->setText(line);
        setToolTip(line == message ? QString() : message);
        setGeometry((window->width() - width) / 2, room.top(), width, room.height());
        raise();
        return;
    }
    const int textWidth = m_text->singleLineWidth() + m.left() + m.right() + 2;
    const int width = qMax(0, std::min({qMax(320, textWidth), kMaxWidth, window->width() - 2 * kMargin}));
    const int height = layout()->totalHeightForWidth(width);
    const int bottom = window->height() - kMargin - m_lift;
    setGeometry((window->width() - width) / 2, bottom - height, width, height);
    raise();
}
