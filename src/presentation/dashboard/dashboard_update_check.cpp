// The update check: the manifest's answer read, and the prompt and download it may lead to.
#include "presentation/dashboard/dashboard_update_check.h"

#include "base/errors.h"
#include "update/update_manifest.h"
#include "platform/http.h"
#include "platform/platform.h"
#include "update/update_settings.h"
#include "presentation/update/update_download_modal.h"
#include "presentation/update/update_prompt_dialog.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace dashboard {

UpdateCheck::UpdateCheck(QWidget* owner, const QString& appVersion)
    : QObject(owner), m_owner(owner), m_appVersion(appVersion) {}

void UpdateCheck::checkRemotePatchAvailability() {
    const platform::UpdateSettings& settings = platform::updateSettings();
    const QString address = settings.manifestUrl + QStringLiteral("?t=") +
                            QString::number(platform::clock().now().toMSecsSinceEpoch());
    m_checkingForUpdate = true;
    // The dashboard is the answer's context: once it is gone, nothing is offered.
    platform::getWhole({.url = QUrl(address), .stallTimeoutMs = settings.stallTimeoutMs}, this,
                       [this](const platform::HttpResult& answer) {
                           readManifestAnswer(answer.status, answer.body, answer.error);
                       });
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
