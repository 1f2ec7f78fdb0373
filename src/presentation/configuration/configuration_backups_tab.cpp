// The BACKUPS tab: the switch with its explanation, the folder, the copy button.
#include "presentation/configuration/configuration_backups_tab.h"

#include "presentation/configuration/configuration_tab_parts.h"
#include "presentation/widgets/form_field.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/style_roles.h"
#include "presentation/widgets/switch.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace configuration {

// The tab is built top to bottom: the heading, the auto-backup switch row, the folder field, then
// the copy button. The closing stretch keeps them all at the top of the tab.
BackupsTab::BackupsTab(QWidget* parent) : QWidget(parent) {
    QVBoxLayout* column = tabColumn(this);
    column->addWidget(sectionHeading(QStringLiteral("AUTOMATED DATA SECURITY & BACKUPS")));
    column->addLayout(buildAutoBackupRow());
    // The folder field starts empty until `fill` sets it from the stored form.
    m_backupFolder = new FormField(QStringLiteral("configBackupFolder"),
                                   QStringLiteral("Windows System Safe Backup Directory Path"), {});
    useMonospace(m_backupFolder);
    column->addWidget(m_backupFolder);
    auto* copy = new QPushButton(QStringLiteral("RUN IMMEDIATE LIVE DATABASE COPY NOW"));
    copy->setObjectName(QStringLiteral("configBackupNowButton"));
    setStyleRole(copy, StyleRole::TonalButton);
    // The tab copies nothing itself. The click is only passed on as `copyRequested`, and
    // `backupFolder` gives whatever is connected the folder as typed.
    connect(copy, &QPushButton::clicked, this, &BackupsTab::copyRequested);
    column->addWidget(copy, 0, Qt::AlignLeft);
    column->addStretch(1);
}

QHBoxLayout* BackupsTab::buildAutoBackupRow() {
    auto* switchRow = new QHBoxLayout;
    auto* texts = new QVBoxLayout;
    auto* title = new QLabel(QStringLiteral("Auto Backup on Application Close"));
    setStyleRole(title, StyleRole::OptionTitle);
    auto* line = new QLabel(
        QStringLiteral("Clones your entire database file automatically when exiting the application."));
    line->setWordWrap(true);
    texts->addWidget(title);
    texts->addWidget(line);
    m_autoBackup = new Switch;
    m_autoBackup->setObjectName(QStringLiteral("configAutoBackup"));
    // The switch starts on, until `fill` sets it from the stored form.
    m_autoBackup->setChecked(true);
    // The title is made the switch's buddy label, tying the text to the control it describes.
    title->setBuddy(m_autoBackup);
    // The texts take all spare width, so the switch sits at the row's right edge, centred on the
    // two lines.
    switchRow->addLayout(texts, 1);
    switchRow->addWidget(m_autoBackup, 0, Qt::AlignVCenter);
    return switchRow;
}

// `fill` and `readInto` mirror each other over the same two form fields: the folder text and the
// switch state.
void BackupsTab::fill(const ConfigurationForm& form) {
    m_backupFolder->setText(form.backupFolder);
    m_autoBackup->setChecked(form.autoBackup);
}

void BackupsTab::readInto(ConfigurationForm& form) const {
    form.backupFolder = m_backupFolder->text();
    form.autoBackup = m_autoBackup->isChecked();
}

// This reads the folder as it stands in the field, without building a whole form.
QString BackupsTab::backupFolder() const {
    return m_backupFolder->text();
}

} // namespace configuration
