// The configuration form's rules without any widget: what a stored profile fills the form with,
// what the form commits, the markup the re-pricing takes, the backup's file name and folder, and
// the word that authorises the factory wipe.
#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace configuration {

inline const QString kPreviewMode = QStringLiteral("PREVIEW");
inline const QString kDirectMode = QStringLiteral("DIRECT");
inline const QString kDefaultCompanyName = QStringLiteral("MY QUENLO BUSINESS");
inline const QString kDefaultPrinter = QStringLiteral("Epson TM-T88VI");
inline const QString kDefaultMarkupText = QStringLiteral("20.0");
inline constexpr double kDefaultMarkup = 20.0;
inline const QString kBackupFolderName = QStringLiteral("QuenloERP_Backups");
inline const QString kWipeWord = QStringLiteral("RESET");

// The texts of the four tabs, as typed.
struct ConfigurationForm {
    QString companyName;
    QString phone;
    QString address;
    QString email;
    QString gstin;
    QString markup;
    QString backupFolder;
    QString printerName;
    bool autoBackup = true;
    QString printMode = kPreviewMode;
};

// "QuenloERP_Backups" beside the user data folder (in its parent).
QString defaultBackupFolder(const QString& userDataFolder);

// The form a stored profile row fills, NULL columns taking their fallbacks.
ConfigurationForm formFromProfile(const QVariantMap& profile, const QString& defaultBackupFolder);

// The columns of profile row 1 the commit writes, with their fallbacks and letter cases; no
// field is checked.
QVariantMap committedSettings(const ConfigurationForm& form);

// The markup the re-pricing takes: a finite number of zero or more, or nothing.
std::optional<double> repricingMarkup(const QString& text);

// "quenlo_backup_" + the local date and time to the second with ":" as "-" + ".db".
QString backupFileName(const QDateTime& now);

// Whether the wipe dialog's text authorises the wipe: "RESET" in capitals, blanks around allowed.
bool authorisesWipe(const QString& typed);

} // namespace configuration
