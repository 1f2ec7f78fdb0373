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
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("INVOICE TAX AUDIT PRINT SPOOL");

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
    m_text->setFixedWidth(750);
    m_text->setMaximumHeight(400);
    m_text->setMinimumHeight(std::min(400, 24 + QFontMetrics(m_text->font()).lineSpacing() *
                                                    int(report.count(QLatin1Char('\n')) + 1)));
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
