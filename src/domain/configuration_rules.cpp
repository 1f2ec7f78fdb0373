// The configuration form's rules.
#include "domain/configuration_rules.h"

#include "domain/stored_values.h"

#include "domain/number_readers.h"
#include "domain/number_text.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace configuration {

namespace {

using stored::textOr;

// Only an empty text is blank here; callers trim before calling, so spaces alone also take the
// fallback.
QString orWhenBlank(const QString& text, const QString& fallback) {
    return text.isEmpty() ? fallback : text;
}

} // namespace

QString defaultBackupFolder(const QString& userDataFolder) {
    // cleanPath drops a trailing slash first, so "/home/u/data/" has parent "/home/u" and gives
    // "/home/u/QuenloERP_Backups".
    QDir parent = QFileInfo(QDir::cleanPath(userDataFolder)).dir();
    return QDir::cleanPath(parent.filePath(kBackupFolderName));
}

ConfigurationForm formFromProfile(const QVariantMap& profile, const QString& defaultBackupFolder) {
    ConfigurationForm form;
    form.companyName = textOr(profile.value("company_name"), QString());
    form.phone = textOr(profile.value("phone"), QString());
    form.address = textOr(profile.value("address"), QString());
    form.email = textOr(profile.value("email"), QString());
    form.gstin = textOr(profile.value("gstin"), QString());
    const QVariant markup = profile.value("default_markup_percent");
    // Only a NULL markup takes "20.0"; any other value is written back as its number text.
    form.markup = markup.isNull() ? kDefaultMarkupText : numtext::real(markup.toDouble());
    // Only a missing folder takes the default: a folder stored empty stays empty.
    form.backupFolder = textOr(profile.value("backup_path"), defaultBackupFolder);
    const QVariant autoBackup = profile.value("auto_backup_on_close");
    // NULL means on; a stored value is on only when it reads as exactly 1.
    form.autoBackup = autoBackup.isNull() || autoBackup.toLongLong() == 1;
    form.printMode = textOr(profile.value("invoice_print_mode"), kPreviewMode);
    form.printerName = textOr(profile.value("pos_printer_name"), kDefaultPrinter);
    return form;
}

QVariantMap committedSettings(const ConfigurationForm& form) {
    // Markup text that does not read as a decimal commits 20.0.
    const numread::Reading<double> markup = numread::readDecimal(form.markup.trimmed());
    // Names, addresses and GSTINs are upper-cased, e-mail lower-cased; a blank company name or
    // printer takes its default, while the print mode goes in untouched.
    return {
        {"company_name", orWhenBlank(form.companyName.trimmed().toUpper(), kDefaultCompanyName)},
        {"phone", form.phone.trimmed()},
        {"address", form.address.trimmed().toUpper()},
        {"email", form.email.trimmed().toLower()},
        {"gstin", form.gstin.trimmed().toUpper()},
        {"default_markup_percent", markup ? *markup.value : kDefaultMarkup},
        {"backup_path", form.backupFolder.trimmed()},
        {"auto_backup_on_close", qint64(form.autoBackup ? 1 : 0)},
        {"invoice_print_mode", form.printMode},
        {"pos_printer_name", orWhenBlank(form.printerName.trimmed(), kDefaultPrinter)},
    };
}

std::optional<double> repricingMarkup(const QString& text) {
    const numread::Reading<double> markup = numread::readDecimal(text.trimmed());
    if (!markup || !std::isfinite(*markup.value) || *markup.value < 0.0)
        return std::nullopt;
    return *markup.value;
}

QString backupFileName(const QDateTime& now) {
    // The first 19 characters keep the date and time to the second, dropping the milliseconds and
    // any zone suffix; colons become dashes, so the name holds no character Windows refuses in a
    // file name.
    QString stamp = now.toString(Qt::ISODateWithMs).left(19);
    stamp.replace(':', '-');
    return QStringLiteral("quenlo_backup_") + stamp + QStringLiteral(".db");
}

bool authorisesWipe(const QString& typed) {
    // Case-sensitive: "reset" does not authorise the wipe.
    return typed.trimmed() == kWipeWord;
}

} // namespace configuration
