// The report preview. The barrier paints a darkened picture of the window beneath rather than
// relying on a translucent window, which needs a compositor the desktop may not have.
#include "presentation/gst/gst_report_preview_dialog.h"

#include "presentation/gst/gst_chrome.h"
#include "presentation/widgets/monospace_font.h"
#include "presentation/widgets/page_glyphs.h"
#include "presentation/widgets/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("INVOICE TAX AUDIT PRINT SPOOL");
// Room kept between the card and the window's edges, and what the card's margins, title and
// buttons take beside the text.
constexpr int kAround = 80;
constexpr int kCardSides = 48;
constexpr int kCardRows = 130;
// The text's largest size with no window to measure against.
constexpr int kWidest = 900;
constexpr int kTallest = 400;

} // namespace

GstReportPreviewDialog::GstReportPreviewDialog(QWidget* parent, const QString& report)
    : QDialog(parent ? parent->window() : nullptr, Qt::FramelessWindowHint | Qt::Dialog) {
    setObjectName(QStringLiteral("gstReportPreview"));
    setModal(true);
    setStyleSheet(gstStyleSheet());
    m_card = new QFrame(this);
    m_card->setObjectName(QStringLiteral("gstPreviewCard"));
    auto* column = new QVBoxLayout(m_card);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(14);
    auto* titleRow = new QHBoxLayout;
    auto* icon = new QLabel;
    icon->setObjectName(QStringLiteral("gstPreviewIcon"));
    icon->setPixmap(pageGlyphPixmap(PageGlyph::Print, theme::kPrimary, 24));
    auto* title = new QLabel(kTitle);
    title->setObjectName(QStringLiteral("gstPreviewTitle"));
    title->setTextFormat(Qt::PlainText);
    titleRow->addWidget(icon);
    titleRow->addWidget(title, 1);
    column->addLayout(titleRow);

    m_text = new QPlainTextEdit(report);
    m_text->setObjectName(QStringLiteral("gstPreviewText"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(monospaceFont(10.0));
    fitText(report, parent ? parent->window() : nullptr);
    column->addWidget(m_text);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new QPushButton(QStringLiteral("CANCEL"));
    cancel->setObjectName(QStringLiteral("gstPreviewCancel"));
    auto* proceed = new QPushButton(QStringLiteral("PROCEED TO PRINT"));
    proceed->setObjectName(QStringLiteral("gstPreviewProceed"));
    proceed->setDefault(true);
    buttons->addWidget(cancel);
    buttons->addWidget(proceed);
    column->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(proceed, &QPushButton::clicked, this, &QDialog::accept);
    m_card->adjustSize();

    if (QWidget* window = parent ? parent->window() : nullptr) {
        m_behind = window->grab();
        setGeometry(window->geometry());
    } else {
        resize(m_card->sizeHint() + QSize(80, 80));
    }
}

void GstReportPreviewDialog::fitText(const QString& report, const QWidget* window) {
    // As wide as the report's widest line and as tall as its lines, within what the window
    // leaves around the card: the report is read whole, scrolling down only when it is long.
    // Measured in the font the style sheet gives the text, not the one it was made with.
    m_text->ensurePolished();
    const QFontMetrics metrics(m_text->font());
    const QStringList lines = report.split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int chrome = 2 * m_text->frameWidth() + 2 * int(m_text->document()->documentMargin()) +
                       m_text->verticalScrollBar()->sizeHint().width() + 4;
    const QSize room =
        window ? window->size() - QSize(kAround + kCardSides, kAround + kCardRows) : QSize(kWidest, kTallest);
    m_text->setFixedWidth(std::min(widest + chrome, room.width()));
    const int tall = chrome + metrics.lineSpacing() * int(lines.size() + 1);
    m_text->setFixedHeight(std::min({tall, kTallest, room.height()}));
}

bool GstReportPreviewDialog::present(QWidget* parent, const QString& report) {
    if (dialog_hooks::answering())
        return testHook().take({kTitle, report}, false);
    GstReportPreviewDialog dialog(parent, report);
    return dialog.exec() == Accepted;
}

DialogHook<ReportPreviewRequest, bool>& GstReportPreviewDialog::testHook() {
    static DialogHook<ReportPreviewRequest, bool> hook;
    return hook;
}

void GstReportPreviewDialog::resizeEvent(QResizeEvent*) {
    if (!m_card)
        return;
    const QSize size = m_card->sizeHint();
    m_card->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
}

void GstReportPreviewDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!m_behind.isNull())
        painter.drawPixmap(rect(), m_behind);
    painter.fillRect(rect(), theme::kScrim);
}

void GstReportPreviewDialog::mousePressEvent(QMouseEvent* event) {
    if (!m_card->geometry().contains(event->position().toPoint()))
        reject();
    else
        QDialog::mousePressEvent(event);
}
