// The download dialog: streams the package with a progress bar, has it verified, then hands it to
// the patch step, which ends the program. Any failure shows in its error box, whose
// "CLOSE WINDOW" leads back to where the operator was.
#pragma once

#include "presentation/update/update_dialog_frame.h"

class PatchDownload;
class QLabel;
class QProgressBar;
class QPushButton;

class UpdateDownloadModal : public UpdateDialogFrame {
    Q_OBJECT
public:
    static inline const QString kConnecting =
        QStringLiteral("Connecting to patch remote deployment server...");
    static inline const QString kDownloading =
        QStringLiteral("Downloading patch binaries package payload...");
    static inline const QString kVerified =
        QStringLiteral("Verification complete! Transitioning execution thread control...");
    // How long the verified state shows before the patch step runs.
    static constexpr int kHandOverDelayMs = 800;

    // Opens the dialog over the window of `parent` without waiting; it deletes itself once closed.
    static UpdateDownloadModal* present(QWidget* parent, const QString& patchUrl);

    UpdateDownloadModal(QWidget* parent, const QString& patchUrl);

    const QString& patchUrl() const { return m_patchUrl; }
    double progress() const { return m_progress; }
    const QString& statusMessage() const { return m_statusMessage; }
    bool hasError() const { return m_hasError; }
    const QString& errorMessage() const { return m_errorMessage; }

    // "0.0% COMPLETED" and so on.
    static QString percentText(double progress);

private:
    void initializeStreamingDownloadPipeline();
    void showStatus(const QString& message);
    void showProgress(double progress);
    void showError(const QString& error);
    void refresh();
    QWidget* buildProgressPage();
    QWidget* buildErrorPage();

    QString m_patchUrl;
    double m_progress = 0.0;
    QString m_statusMessage = kConnecting;
    bool m_hasError = false;
    QString m_errorMessage;

    PatchDownload* m_download = nullptr;
    QWidget* m_progressPage = nullptr;
    QWidget* m_errorPage = nullptr;
    QLabel* m_status = nullptr;
    QProgressBar* m_bar = nullptr;
    QLabel* m_percent = nullptr;
    QLabel* m_error = nullptr;
};
