// The download dialog.
#include "presentation/update/update_download_modal.h"

#include "presentation/update/update_glyphs.h"
#include "presentation/widgets/monospace_font.h"
#include "presentation/widgets/theme.h"
#include "update/patch_download.h"
#include "update/patch_updater_helper.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kDialogWidth = 440;
constexpr int kDialogMargin = 22;
// 396 pixels, the dialog's 440 less both 22-pixel side margins: the width every wrapped text in
// the column is fitted to.
constexpr int kContentWidth = kDialogWidth - 2 * kDialogMargin;
// Used both as the error box's side padding and, in refresh(), subtracted twice from the error
// text's width, so the two must stay in step.
constexpr int kErrorBoxMargin = 14;

// A wrapped text of a fixed width, as tall as its lines need.
void fitHeight(QLabel* label, int width) {
    // Polishing first applies the style sheet's font, so heightForWidth measures the lines in the
    // font they are drawn in.
    label->ensurePolished();
    label->setFixedSize(width, label->heightForWidth(width));
}

// Plain text keeps server or failure messages from being read as markup. Word wrap is what lets
// fitHeight ask the label for a height at a given width.
QLabel* plainLabel(const QString& name, const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

// open() returns at once. Because the dialog deletes itself on close, the returned pointer is only
// good until it is closed.
UpdateDownloadModal* UpdateDownloadModal::present(QWidget* parent, const QString& patchUrl) {
    auto* modal = new UpdateDownloadModal(parent, patchUrl);
    modal->setAttribute(Qt::WA_DeleteOnClose);
    modal->open();
    return modal;
}

UpdateDownloadModal::UpdateDownloadModal(QWidget* parent, const QString& patchUrl)
    : UpdateDialogFrame(parent, QStringLiteral("updateDownloadModal"),
                        QStringLiteral("AUTOMATED SYSTEM PATCH DEPLOYER")),
      m_patchUrl(patchUrl) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kDialogMargin, 20, kDialogMargin, 18);
    // The dialog is exactly as large as what it shows; the texts' widths make it 440 wide.
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->setSpacing(12);
    column->addWidget(heading(systemUpdatePixmap(26), QStringLiteral("AUTOMATED SYSTEM PATCH DEPLOYER"),
                              QStringLiteral("updateModalTitle")));
    auto* divider = new QFrame;
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: %1;").arg(theme::kDivider.name()));
    column->addWidget(divider);

    // One of the two shows at a time; the dialog takes the height of the one shown.
    m_progressPage = buildProgressPage();
    m_errorPage = buildErrorPage();
    column->addWidget(m_progressPage);
    column->addWidget(m_errorPage);
    // The first refresh happens before any download signal: it shows kConnecting and, with
    // progress still 0, a busy bar.
    refresh();

    // Every connection is made before initializeStreamingDownloadPipeline() starts the download,
    // so no early signal is lost.
    m_download = new PatchDownload(this);
    connect(m_download, &PatchDownload::receiving, this, [this] { showStatus(kDownloading); });
    connect(m_download, &PatchDownload::progressed, this, &UpdateDownloadModal::showProgress);
    connect(m_download, &PatchDownload::failed, this, &UpdateDownloadModal::showError);
    connect(m_download, &PatchDownload::verified, this,
            [this](const std::shared_ptr<update::PackageFile>& package) {
                // Set to 1.0 whatever the last progressed value was, so the bar is full and the
                // text reads "100.0% COMPLETED". The patch step then runs kHandOverDelayMs later.
                // The timer is bound to this dialog, so the step is dropped if the dialog is gone
                // by then. The captured shared_ptr keeps the package alive until the step runs.
                m_progress = 1.0;
                showStatus(kVerified);
                // The step gets the very file that was checked, still open.
                QTimer::singleShot(kHandOverDelayMs, this, [this, package] {
                    // The step returns only when it failed (or when a test's process control lets it).
                    if (const auto failure = PatchUpdateEngine::executeZipPatchSequence(*package))
                        showError(*failure);
                });
            });
    initializeStreamingDownloadPipeline();
}

void UpdateDownloadModal::initializeStreamingDownloadPipeline() {
    m_download->start(m_patchUrl);
}

QWidget* UpdateDownloadModal::buildProgressPage() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(10);
    // Starts empty; refresh() fills it from m_statusMessage.
    m_status = plainLabel(QStringLiteral("updateStatusMessage"), QString());
    m_status->setStyleSheet(QStringLiteral("color: %1;").arg(theme::kOnSurfaceVariant.name()));
    column->addWidget(m_status);
    m_bar = new QProgressBar;
    m_bar->setObjectName(QStringLiteral("updateProgressBar"));
    // A 10-pixel height with 5-pixel radii makes the bar and its chunk pill-shaped.
    m_bar->setFixedHeight(10);
    m_bar->setTextVisible(false);
    m_bar->setStyleSheet(QStringLiteral("QProgressBar { background: %1; border: none; border-radius: 5px; } "
                                        "QProgressBar::chunk { background: %2; border-radius: 5px; }")
                             .arg(theme::kDisabledFill.name(), theme::kAccentOrange.name()));
    column->addWidget(m_bar);
    m_percent = plainLabel(QStringLiteral("updatePercent"), QString());
    m_percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_percent->setFont(monospaceFont(9));
    column->addWidget(m_percent);
    return page;
}

QWidget* UpdateDownloadModal::buildErrorPage() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(12);
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("updateErrorBox"));
    box->setStyleSheet(QStringLiteral("QFrame#updateErrorBox { background: %1; border: 1px solid %2; "
                                      "border-radius: 8px; }")
                           .arg(theme::kDangerFill.name(), theme::kDangerEdge.name()));
    auto* inside = new QVBoxLayout(box);
    inside->setContentsMargins(kErrorBoxMargin, 12, kErrorBoxMargin, 12);
    inside->setSpacing(6);
    QLabel* title =
        plainLabel(QStringLiteral("updateErrorTitle"), QStringLiteral("PATCHING SYSTEM EXCEPTION FAULT"));
    title->setStyleSheet(QStringLiteral("color: %1; font-weight: 700;").arg(theme::kDanger.name()));
    m_error = plainLabel(QStringLiteral("updateErrorMessage"), QString());
    m_error->setStyleSheet(QStringLiteral("color: %1;").arg(theme::kOnSurface.name()));
    inside->addWidget(title);
    inside->addWidget(m_error);
    column->addWidget(box);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* close = navyButton(QStringLiteral("updateCloseButton"), QStringLiteral("CLOSE WINDOW"));
    // The only way out of the error page: the dialog closes as rejected.
    connect(close, &QPushButton::clicked, this, [this] { closeWith(Rejected); });
    buttons->addWidget(close);
    column->addLayout(buttons);
    return page;
}

// Rounds to one decimal, e.g. 0.4567 gives "45.7% COMPLETED" and 1.0 gives "100.0% COMPLETED".
QString UpdateDownloadModal::percentText(double progress) {
    return QString::number(progress * 100.0, 'f', 1) + QStringLiteral("% COMPLETED");
}

void UpdateDownloadModal::showStatus(const QString& message) {
    m_statusMessage = message;
    refresh();
}

void UpdateDownloadModal::showProgress(double progress) {
    m_progress = progress;
    refresh();
}

void UpdateDownloadModal::showError(const QString& error) {
    m_hasError = true;
    // Every "Exception:" is cut out before trimming, e.g. "Exception: disk full" becomes "disk
    // full".
    m_errorMessage = QString(error).remove(QStringLiteral("Exception:")).trimmed();
    refresh();
}

void UpdateDownloadModal::refresh() {
    // Only one page is visible at a time. The layout skips the hidden one, so the fixed-size
    // dialog takes the shown page's height.
    m_progressPage->setVisible(!m_hasError);
    m_errorPage->setVisible(m_hasError);
    m_status->setText(m_statusMessage);
    // Zero or negative progress gives a 0-to-0 range, which a QProgressBar draws as a busy
    // indicator rather than a fill.
    if (m_progress <= 0.0) {
        m_bar->setRange(0, 0);
    } else {
        m_bar->setRange(0, 1000);
        // A 1000-step scale rounded to the nearest step, e.g. 0.4567 × 1000 + 0.5 = 457.17
        // truncates to 457.
        m_bar->setValue(int(m_progress * 1000.0 + 0.5));
    }
    m_percent->setText(percentText(m_progress));
    m_error->setText(m_errorMessage);
    // A wrapped text's size hint guesses its width; the dialog's own width is known, and with it
    // the height each text needs.
    fitHeight(m_status, kContentWidth);
    // 396 less the box's 14-pixel padding on each side and its 1-pixel border on each side gives
    // 366.
    fitHeight(m_error, kContentWidth - 2 * kErrorBoxMargin - 2);
}
