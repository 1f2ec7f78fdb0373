// The snack bar overlay: a child of the window, laid out against the window's size and hidden by
// its own timer.
#include "presentation/widgets/snack_bar.h"

#include "presentation/widgets/marked_label.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <algorithm>

namespace {

const QString kName = QStringLiteral("snackBar");
constexpr int kMargin = 24;
constexpr int kMaxWidth = 720;

} // namespace

SnackBar::SnackBar(QWidget* window)
    : QWidget(window), m_text(new MarkedLabel(this)), m_timer(new QTimer(this)) {
    setObjectName(kName);
    // It reports; the controls under it stay usable.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(18, 12, 18, 12);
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
    m_text->setText(text);
    m_colour = colour;
    QWidget::show();
    place();
    update();
    m_timer->start(durationMs);
}

QString SnackBar::text() const {
    return m_text->text();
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

// Centred at the foot of the window, as wide as the text needs up to a limit, never wider than
// the window less its margins.
void SnackBar::place() {
    const QWidget* window = parentWidget();
    const QMargins m = layout()->contentsMargins();
    const int textWidth = m_text->singleLineWidth() + m.left() + m.right() + 2;
    const int width = qMax(0, std::min({qMax(320, textWidth), kMaxWidth, window->width() - 2 * kMargin}));
    const int height = layout()->totalHeightForWidth(width);
    setGeometry((window->width() - width) / 2, window->height() - kMargin - m_lift - height, width, height);
    raise();
}
