// The configuration screen's BACKUPS tab: the copy on the program's close, the folder copies go
// to, and the button that copies the database there now.
#pragma once

#include "domain/configuration_rules.h"

#include <QWidget>

class FormField;
class QHBoxLayout;
class Switch;

namespace configuration {

class BackupsTab : public QWidget {
    Q_OBJECT
public:
    explicit BackupsTab(QWidget* parent = nullptr);

    void fill(const ConfigurationForm& form);
    // The copy on close and the folder as typed.
    void readInto(ConfigurationForm& form) const;
    QString backupFolder() const;

Q_SIGNALS:
    void copyRequested();

private:
    QHBoxLayout* buildAutoBackupRow();

    Switch* m_autoBackup = nullptr;
    FormField* m_backupFolder = nullptr;
};

} // namespace configuration
