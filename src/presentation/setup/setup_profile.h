// What the setup wizard hands to the profile store: the company profile row its answers make.
#pragma once

#include <QDateTime>
#include <QStringList>
#include <QVariantMap>

namespace setup {

// Where backups go until the operator picks a folder: the drive root on Windows, the home
// folder elsewhere, under the same folder name.
QString defaultBackupFolder();

// The financial year the wizard opens: 1 April of the calendar year of `now` to 31 March of the
// next, as date-time text.
QString financialYearStart(const QDateTime& now);
QString financialYearEnd(const QDateTime& now);

struct Answers {
    QString companyName;
    QString phone;
    QString address;
    QString email;
    QString stateText;
    QString taxId;
    bool taxEnabled = false;
};

// The company_profile row the wizard writes, keyed by column. `region` and `currency` are the
// chosen master rows.
QVariantMap buildCompanyProfile(const Answers& answers, const QVariantMap& region,
                                const QVariantMap& currency, const QDateTime& now);

} // namespace setup
