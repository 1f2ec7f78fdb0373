// The dashboard's background look for an update: asks the manifest once, and offers the update it
// names when it is one newer than this build.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace dashboard {

class UpdateCheck : public QObject {
    Q_OBJECT
public:
    // The prompt and the download stand over `owner`; once `owner` is gone nothing is offered.
    UpdateCheck(QWidget* owner, const QString& appVersion);

    // Asks the manifest once, each time the dashboard is built anew (never on "REFRESH" or on
    // return from a page); offers the update it names when it is one.
    void checkRemotePatchAvailability();
    // Asks as checkRemotePatchAvailability does, once the owner's first screenful has been
    // painted (or on the next turn of the event loop when the owner is not shown): the network
    // stack and its TLS backend take several MiB and milliseconds to load, and the first paint
    // needs neither. Counts as checking from this call on.
    void checkAfterFirstPaint();
    // True from the start until the manifest's answer (or its failure) was read and any update it
    // offers was put to the operator.
    bool isChecking() const { return m_checkingForUpdate; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startPendingCheck();
    void readManifestAnswer(int status, const QByteArray& body, const QString& error);
    void showUpdateNotificationPrompt(const QString& patchUrl, const QString& version);

    QWidget* m_owner;
    QString m_appVersion;
    bool m_checkingForUpdate = false;
    bool m_pending = false;
};

} // namespace dashboard
