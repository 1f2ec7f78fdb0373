// The configuration page, its load, the commit and the three operations that act at once.
#include "presentation/configuration/configuration_screen.h"

#include "base/errors.h"
#include "data/database_backup.h"
#include "data/database_helper.h"
#include "domain/number_text.h"
#include "platform/platform.h"
#include "platform/process_control.h"
#include "presentation/configuration/configuration_dialogs.h"
#include "presentation/widgets/confirm_dialog.h"
#include "presentation/widgets/drop_down.h"
#include "presentation/widgets/form_field.h"
#include "presentation/widgets/navigator.h"
#include "presentation/widgets/snack_bar.h"
#include "presentation/widgets/spinner.h"
#include "presentation/widgets/style_roles.h"
#include "presentation/widgets/switch.h"
#include "presentation/widgets/theme.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

using configuration::ConfigurationForm;

namespace {

constexpr int kSpinnerPage = 0;
constexpr int kContentPage = 1;
constexpr int kCardWidth = 750;

} // namespace

ConfigurationScreen::ConfigurationScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("configurationScreen"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#configurationScreen { background: #F2F4F8; }"));

    m_pages = new QStackedWidget;
    m_pages->setObjectName(QStringLiteral("configurationPages"));
    m_pages->addWidget(buildCompanyProfileTab());
    m_pages->addWidget(buildPrintAutomationTab());
    m_pages->addWidget(buildDataSecurityTab());
    m_pages->addWidget(buildSystemMaintenanceTab());

    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("configurationCard"));
    setStyleRole(card, StyleRole::Card);
    card->setFixedWidth(kCardWidth);
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(28, 24, 28, 24);
    cardColumn->addWidget(m_pages);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("configurationContent"));
    auto* contentColumn = new QVBoxLayout(content);
    contentColumn->setContentsMargins(24, 24, 24, 24);
    contentColumn->setSpacing(16);
    contentColumn->addWidget(card, 0, Qt::AlignHCenter);
    contentColumn->addWidget(buildFooter(), 0, Qt::AlignHCenter);
    contentColumn->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);

    auto* spinnerPage = new QWidget;
    auto* spinnerColumn = new QVBoxLayout(spinnerPage);
    auto* spinner = new Spinner(theme::kPrimary);
    spinner->setObjectName(QStringLiteral("configurationSpinner"));
    spinnerColumn->addWidget(spinner, 0, Qt::AlignCenter);

    m_body = new QStackedWidget;
    m_body->setObjectName(QStringLiteral("configurationBody"));
    m_body->addWidget(spinnerPage);
    m_body->addWidget(scroll);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildTopBar());
    column->addWidget(m_body, 1);

    applyPrintMode(false);
    loadAllCurrentSystemData();
}

QWidget* ConfigurationScreen::buildFooter() {
    auto* bar = new QWidget;
    bar->setFixedWidth(kCardWidth);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    auto* discard = new QPushButton(QStringLiteral("DISCARD MODIFICATIONS"));
    discard->setObjectName(QStringLiteral("configurationDiscardButton"));
    setStyleRole(discard, StyleRole::OutlinedButton);
    connect(discard, &QPushButton::clicked, this, &ConfigurationScreen::closePage);
    m_commit = new QPushButton(QStringLiteral("COMMIT && UPDATE MASTER PROFILES"));
    m_commit->setObjectName(QStringLiteral("configurationCommitButton"));
    setStyleRole(m_commit, StyleRole::TonalButton);
    m_commit->setEnabled(false);
    connect(m_commit, &QPushButton::clicked, this, &ConfigurationScreen::saveModifiedConfigurations);
    row->addWidget(discard);
    row->addStretch(1);
    row->addWidget(m_commit);
    return bar;
}

void ConfigurationScreen::loadAllCurrentSystemData() {
    setLoading(true);
    try {
        const QString defaultFolder = configuration::defaultBackupFolder(platform::paths().userDataFolder());
        const std::optional<QVariantMap> profile = DatabaseHelper::instance().getCompanyProfile();
        if (profile)
            fill(configuration::formFromProfile(*profile, defaultFolder));
        m_loaded = true;
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("Failed to load company profile data maps: ") + errors::consoleText(e));
    }
    m_commit->setEnabled(m_loaded && !m_isSaving);
    setLoading(false);
}

void ConfigurationScreen::fill(const ConfigurationForm& form) {
    m_companyName->setText(form.companyName);
    m_phone->setText(form.phone);
    m_address->setText(form.address);
    m_email->setText(form.email);
    m_gstin->setText(form.gstin);
    m_markup->setText(form.markup);
    m_backupFolder->setText(form.backupFolder);
    m_printerName->setText(form.printerName);
    m_autoBackup->setChecked(form.autoBackup);
    // A stored mode this screen does not offer is kept until another is chosen.
    m_printModeValue = form.printMode;
    const int mode = m_printMode->findData(form.printMode);
    m_printMode->setCurrentIndex(mode < 0 ? 0 : mode);
    applyPrintMode(false);
}

ConfigurationForm ConfigurationScreen::form() const {
    ConfigurationForm form;
    form.companyName = m_companyName->text();
    form.phone = m_phone->text();
    form.address = m_address->text();
    form.email = m_email->text();
    form.gstin = m_gstin->text();
    form.markup = m_markup->text();
    form.backupFolder = m_backupFolder->text();
    form.printerName = m_printerName->text();
    form.autoBackup = m_autoBackup->isChecked();
    form.printMode = m_printModeValue;
    return form;
}

void ConfigurationScreen::setLoading(bool loading) {
    m_isLoading = loading;
    m_body->setCurrentIndex(loading ? kSpinnerPage : kContentPage);
}

void ConfigurationScreen::setSaving(bool saving) {
    m_isSaving = saving;
    m_commit->setEnabled(!saving && m_loaded);
    m_repriceChip->setEnabled(!saving);
}

void ConfigurationScreen::closePage() {
    if (Navigator* nav = Navigator::of(this); nav && nav->top() == this)
        nav->pop();
}

void ConfigurationScreen::saveModifiedConfigurations() {
    if (m_isSaving || !m_loaded || !m_markup->validate())
        return;
    setSaving(true);
    try {
        const int rows =
            DatabaseHelper::instance().updateCompanyProfileFields(configuration::committedSettings(form()));
        platform::log(QStringLiteral("======== Velquor Sync Check: ") + QString::number(rows) +
                      QStringLiteral(" row(s) updated ========"));
        SnackBar::showMessage(
            this, QStringLiteral("All master profiles committed and synchronized successfully! 🎉"),
            theme::kNoticeSuccess);
        setSaving(false);
        closePage();
        return;
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("Velquor Profiles Write Failure Exception: ") + errors::consoleText(e));
        SnackBar::showMessage(this, QStringLiteral("Profile Sync Error: ") + errors::operatorText(e),
                              theme::kNoticeError);
    }
    setSaving(false);
}

void ConfigurationScreen::triggerBulkPricingRecalculationRoutine() {
    if (m_isSaving)
        return;
    const std::optional<double> markup = configuration::repricingMarkup(m_markup->text());
    if (!markup) {
        SnackBar::showMessage(this,
                              QStringLiteral("Please specify a valid, non-negative markup percentage first."),
                              theme::kNoticeWarning);
        return;
    }
    const bool confirmed = ConfirmDialog::ask(
        this,
        {.title = QStringLiteral("BULK PRICING OVERWRITE"),
         .text = QStringLiteral("This utility will instantly recalculate and overwrite the Selling Price "
                                "(selling_price) for EVERY product in your database using a flat ") +
                 numtext::real(*markup) +
                 QStringLiteral("% profit markup over their recorded Weighted Average Cost "
                                "(purchase_price).\n\nAre you sure you want to proceed?"),
         .confirmText = QStringLiteral("RUN GLOBAL RE-PRICE"),
         .cancelText = QStringLiteral("CANCEL")});
    if (!confirmed)
        return;
    setSaving(true);
    try {
        const int changed = DatabaseHelper::instance().executeGlobalRetailPriceRecalculation(*markup);
        SnackBar::showMessage(this,
                              QStringLiteral("Successfully updated and marked up prices for ") +
                                  QString::number(changed) + QStringLiteral(" products! 🚀"),
                              theme::kNoticeSuccess);
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("Bulk re-pricing failed: ") + errors::consoleText(e));
        SnackBar::showMessage(this, QStringLiteral("Error executing bulk math pipeline calculation."),
                              theme::kNoticeError);
    }
    setSaving(false);
}

void ConfigurationScreen::triggerManualBackupOperation() {
    try {
        const QString folder = m_backupFolder->text().trimmed();
        if (folder.isEmpty())
            throw Refusal(QStringLiteral("Backup path mapping required"));
        if (!QFileInfo::exists(DatabaseHelper::instance().databasePath()))
            throw Refusal(
                QStringLiteral("Active local database binary file not found on disk storage paths."));
        const QString name = configuration::backupFileName(platform::clock().now());
        backup::snapshotDatabase(DatabaseHelper::instance().database(), folder, name);
        SnackBar::showMessage(this, QStringLiteral("Backup cloned successfully to: ") + name,
                              theme::kSuccess);
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("Database copy failed: ") + errors::consoleText(e));
        SnackBar::showMessage(this, QStringLiteral("Backup Failed: ") + errors::operatorText(e),
                              theme::kNoticeError);
    }
}

void ConfigurationScreen::showWipeDatabaseSafetyConfirmationDialog() {
    if (!WipeConfirmDialog::ask(this))
        return;
    // The wipe runs to its end before anything on the page can act again.
    setLoading(true);
    try {
        DatabaseHelper::instance().wipeAndReinitializeDatabase();
    } catch (const std::exception& e) {
        setLoading(false);
        platform::log(QStringLiteral("Wipe pipeline trapped exception details: ") + errors::consoleText(e));
        ResetExceptionDialog::run(this, errors::operatorText(e));
        return;
    }
    setLoading(false);
    ResetCompletedDialog::run(this);
    platform::processControl().exitProcess(0);
}
