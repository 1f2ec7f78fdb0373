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

int SnackBar::longestLine(const QString& text, const QFontMetrics& metrics) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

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

void SnackBar::showMessage(QWidget* context, const QString& text, const QColor& colour, int durationMs,
                           Fit fit) {
    if (context)
        ensure(context)->present(text, colour, durationMs, fit);
}

void SnackBar::keepClearOfFoot(QWidget* context, int height) {
    if (context)
        ensure(context)->m_lift = height;
}

void SnackBar::present(const QString& text, const QColor& colour, int durationMs, Fit fit) {
    setProperty(kMessage, text);
    m_fit = fit;
    // In the room kept at the foot a message takes the room's line, or grows upwards from it for
    // the lines it needs; it only reports, so the controls under it stay usable either way.
    const bool inRoom = !keptRoom(parentWidget()).isEmpty();
    layout()->setContentsMargins(inRoom ? QMargins(kRoomInsetX, kRoomPadding, kRoomInsetX, kRoomPadding)
                                        : QMargins(kPaddingX, kPaddingY, kPaddingX, kPaddingY));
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

QRect SnackBar::roomBlock(const QRect& room, const QWidget* window, int wanted, int least,
                          const std::function<int(int)>& height) {
    const int limit = qMax(0, std::min(room.width(), window->width()) - 2 * kMargin);
    const int width = std::min(qMax(least, wanted), limit);
    // Never taller than the window: a message longer than that is cut at the window's top, which
    // no refusal of the screens comes near.
    const int tall = std::min(qMax(room.height(), height(width)), room.bottom() + 1);
    return QRect((window->width() - width) / 2, room.bottom() + 1 - tall, width, tall);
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
        // Measured in the font the style sheet gives it, not the one it has before it is shown.
        m_text->ensurePolished();
        // A line's own width, its pictographs counted as they are painted.
        const int widest = text().contains(QLatin1Char('\n')) ? longestLine(text(), m_text->fontMetrics())
                                                              : m_text->singleLineWidth();
        const int wanted = widest + m.left() + m.right() + 8;
        if (m_fit == Fit::OneLine) {
            const QRect line = roomBlock(room, window, wanted, 320, [](int) { return 0; });
            const QString first = text().trimmed().section(QLatin1Char('\n'), 0, 0).trimmed();
            m_text->setText(m_text->fontMetrics().elidedText(first, Qt::ElideRight,
                                                             line.width() - m.left() - m.right() - 2));
            setGeometry(line);
            raise();
            return;
        }
        m_text->setText(text());
        const QFontMetrics metrics = m_text->fontMetrics();
        setGeometry(roomBlock(room, window, wanted, 320, [&](int width) {
            const int lines = m_text->heightForWidth(qMax(1, width - m.left() - m.right()));
            // One line takes the room's line, whatever the weight of the message's font.
            return 2 * lines < 3 * metrics.height() ? 0 : lines + m.top() + m.bottom();
        }));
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
