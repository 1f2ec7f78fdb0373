// The update check: the manifest's answer read, and the prompt and download it may lead to.
#include "presentation/dashboard/dashboard_update_check.h"

#include "base/errors.h"
#include "platform/http.h"
#include "platform/platform.h"
#include "presentation/update/update_download_modal.h"
#include "presentation/update/update_prompt_dialog.h"
#include "update/update_manifest.h"
#include "update/update_settings.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace dashboard {

namespace {
constexpr int kLatestStartMs = 2000;
} // namespace

UpdateCheck::UpdateCheck(QWidget* owner, const QString& appVersion)
    : QObject(owner), m_owner(owner), m_appVersion(appVersion) {}

void UpdateCheck::checkRemotePatchAvailability() {
    const update::UpdateSettings& settings = update::updateSettings();
    const QString address = settings.manifestUrl + QStringLiteral("?t=") +
                            QString::number(platform::clock().now().toMSecsSinceEpoch());
    m_checkingForUpdate = true;
    // The dashboard is the answer's context: once it is gone, nothing is offered.
    platform::getWhole({.url = QUrl(address), .stallTimeoutMs = settings.stallTimeoutMs}, this,
                       [this](const platform::HttpResult& answer) {
                           readManifestAnswer(answer.status, answer.body, answer.error);
                       });
}

void UpdateCheck::checkAfterFirstPaint() {
    m_pending = true;
    m_checkingForUpdate = true;
    // The page itself may be wholly covered by its parts, so a paint of any of them counts.
    qApp->installEventFilter(this);
    // A page never shown is never painted: it asks on the next turn. A shown one that is still
    // not painted after a while (a window opened minimised) asks then.
    QTimer::singleShot(0, this, [this] {
        if (!m_owner->isVisible())
            startPendingCheck();
    });
    QTimer::singleShot(kLatestStartMs, this, &UpdateCheck::startPendingCheck);
}

bool UpdateCheck::eventFilter(QObject* watched, QEvent* event) {
    // Asked from the event loop, so the paint and its flush to the screen end first.
    if (event->type() == QEvent::Paint && m_pending && watched->isWidgetType()) {
        auto* painted = static_cast<QWidget*>(watched);
        if (painted == m_owner || m_owner->isAncestorOf(painted))
            QTimer::singleShot(0, this, &UpdateCheck::startPendingCheck);
    }
    return QObject::eventFilter(watched, event);
}

void UpdateCheck::startPendingCheck() {
    if (!m_pending)
        return;
    m_pending = false;
    qApp->removeEventFilter(this);
    checkRemotePatchAvailability();
}

void UpdateCheck::readManifestAnswer(int status, const QByteArray& body, const QString& error) {
    const QString prefix = QStringLiteral("Background update check bypassed or offline: ");
    std::optional<update::ManifestOffer> offer;
    if (!error.isEmpty()) {
        platform::log(prefix + error);
    } else if (status == 200) {
        try {
            offer = update::readManifest(body);
        } catch (const std::exception& e) {
            platform::log(prefix + errors::consoleText(e));
        }
    }
    if (!offer || !update::isOffered(*offer, m_appVersion)) {
        m_checkingForUpdate = false;
        return;
    }
    // The prompt waits for the operator: it is asked from the event loop, not from inside the
    // answer's own signal.
    QTimer::singleShot(0, this, [this, offer = *offer] {
        m_checkingForUpdate = false;
        showUpdateNotificationPrompt(offer.packageUrl, offer.version);
    });
}

void UpdateCheck::showUpdateNotificationPrompt(const QString& patchUrl, const QString& version) {
    // The prompt waits for the operator; the dashboard may be gone by the time they answer.
    QPointer<QWidget> self(m_owner);
    if (UpdatePromptDialog::ask(m_owner, {.version = version, .packageUrl = patchUrl}) && self)
        UpdateDownloadModal::present(self, patchUrl);
}

} // namespace dashboard
