// The setup wizard's answers turned into the company profile row.
#include "presentation/setup/setup_profile.h"

#include "domain/company_settings.h"
#include "platform/platform.h"

#include <QDir>

namespace setup {

// On Windows the folder is a fixed path at the drive root; elsewhere it is joined onto the
// platform's home folder with QDir::filePath, which uses a forward slash.
QString defaultBackupFolder() {
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\Velquor_Backups");
#else
    return QDir(platform::paths().homeFolder()).filePath(QStringLiteral("Velquor_Backups"));
#endif
}

// Only the calendar year of `now` is used, never its month or day: any `now` in 2024 gives
// "2024-04-01T00:00:00.000".
QString financialYearStart(const QDateTime& now) {
    return QString::number(now.date().year()) + QStringLiteral("-04-01T00:00:00.000");
}

// The year after `now`'s, so a `now` in 2024 gives "2025-03-31T23:59:59.000", the last second of
// the year that the start opens.
QString financialYearEnd(const QDateTime& now) {
    return QString::number(now.date().year() + 1) + QStringLiteral("-03-31T23:59:59.000");
}

namespace {

// Falls back only when the key is missing or holds a null value; an empty string or a zero stored
// in the row is kept as it is.
QVariant valueOr(const QVariantMap& row, const QString& key, const QVariant& fallback) {
    const QVariant v = row.value(key);
    return v.isNull() ? fallback : v;
}

} // namespace

// Currency fields fall back to fixed defaults, but region fields are copied as they are, so a
// region row without `id` gives a null `region_id`.
QVariantMap buildCompanyProfile(const Answers& answers, const QVariantMap& region,
                                const QVariantMap& currency, const QDateTime& now) {
    QVariantMap p;
    p.insert("company_name", answers.companyName.trimmed().toUpper());
    p.insert("phone", answers.phone.trimmed());
    p.insert("address", answers.address.trimmed());
    p.insert("email", answers.email.trimmed());
    p.insert("currency_code", valueOr(currency, "currency_code", QStringLiteral("INR")));
    p.insert("currency_symbol", valueOr(currency, "symbol", company::defaultMark()));
    p.insert("decimal_places", valueOr(currency, "decimal_places", 2));
    p.insert("fy_start_date", financialYearStart(now));
    p.insert("fy_end_date", financialYearEnd(now));
    p.insert("region_id", region.value("id"));
    p.insert("state_region", answers.stateText.trimmed().toUpper());
    p.insert("tax_enabled", answers.taxEnabled ? 1 : 0);
    // No registration number is kept for a company that charges no tax, whatever was typed.
    p.insert("gstin", answers.taxEnabled ? QVariant(answers.taxId.trimmed().toUpper()) : QVariant());
    p.insert("tax_regime", region.value("tax_regime"));
    // With tax off, the rate is 0.0 whatever the region's standard rate is.
    p.insert("tax_rate", answers.taxEnabled ? region.value("standard_rate") : QVariant(0.0));
    p.insert("default_markup_percent", 20.0);
    p.insert("auto_backup_on_close", 1);
    p.insert("backup_path", defaultBackupFolder());
    return p;
}

} // namespace setup
