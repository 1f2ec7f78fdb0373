// The configuration page: the top bar with its tabs over the card of the four tab pages, the load,
// the commit of what the tabs hold, and the three operations that act at once.
#include "presentation/configuration/configuration_screen.h"

#include "domain/company_settings.h"

#include "base/errors.h"
#include "data/database_backup.h"
#include "data/database_helper.h"
#include "domain/company_settings.h"
#include "domain/number_text.h"
#include "platform/platform.h"
#include "platform/process_control.h"
#include "presentation/configuration/configuration_backups_tab.h"
#include "presentation/configuration/configuration_company_tab.h"
#include "presentation/configuration/configuration_dialogs.h"
#include "presentation/configuration/configuration_maintenance_tab.h"
#include "presentation/configuration/configuration_printing_tab.h"
#include "presentation/widgets/confirm_dialog.h"
#include "presentation/widgets/glyphs.h"
#include "presentation/widgets/navigator.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/page_keys.h"
#include "presentation/widgets/snack_bar.h"
#include "presentation/widgets/spinner.h"
#include "presentation/widgets/style_roles.h"
#include "presentation/widgets/theme.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

using configuration::ConfigurationForm;

namespace {

// The card and the footer share this width, so the footer's two buttons line up with the card's
// edges.
constexpr int kCardWidth = 750;

} // namespace

// The order matters. buildBody runs first because it builds the card, which creates m_pages, the
// four tabs and m_commit. buildTopBar then connects the tab bar to m_pages, wireTabs connects the
// tabs' signals, and the load sets m_commit.
ConfigurationScreen::ConfigurationScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("configurationScreen"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#configurationScreen { background: #F2F4F8; }"));
    m_body = buildBody();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildTopBar());
    column->addWidget(m_body, 1);
    wireTabs();
    loadAllCurrentSystemData();
    PageKeys::attach(this, {});
}

QWidget* ConfigurationScreen::buildTopBar() {
    auto* bar = new QFrame;
    bar->setObjectName(QStringLiteral("configurationTopBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(
        topBarStyleSheet(QStringLiteral("configuration")) +
        QStringLiteral(
            "#configurationTabs::tab { color: #C3D0E8; background: transparent; padding: 10px 22px;"
            " font-weight: bold; border-bottom: 3px solid transparent; }"
            "#configurationTabs::tab:selected { color: white; border-bottom: 3px solid #FFC107; }"));
    auto* column = new QVBoxLayout(bar);
    column->setContentsMargins(16, 10, 16, 0);
    column->setSpacing(6);

    auto* row = new QHBoxLayout;
    QPushButton* back =
        addWayBack(row, QStringLiteral("configuration"), QStringLiteral("CONFIGURATION SETTINGS"));
    // The way back asks before typed settings are dropped; DISCARD MODIFICATIONS drops them.
    connect(back, &QPushButton::clicked, this, [this] {
        if (mayLeave(this))
            closePage();
    });
    column->addLayout(row);

    auto* tabs = new QTabBar;
    tabs->setObjectName(QStringLiteral("configurationTabs"));
    tabs->setDrawBase(false);
    tabs->setExpanding(false);
    tabs->setIconSize({18, 18});
    tabs->addTab(glyphIcon(Glyph::Storefront, theme::kBrandText, 18), QStringLiteral("COMPANY"));
    tabs->addTab(glyphIcon(Glyph::LongReceipt, theme::kBrandText, 18), QStringLiteral("PRINTING"));
    tabs->addTab(glyphIcon(Glyph::FactCheck, theme::kBrandText, 18), QStringLiteral("BACKUPS"));
    tabs->addTab(glyphIcon(Glyph::SettingsApplications, theme::kBrandText, 18),
                 QStringLiteral("MAINTENANCE"));
    // Tab index i shows page i of m_pages, so these four addTab calls must stay in the order
    // buildCard adds the tab pages.
    connect(tabs, &QTabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
    column->addWidget(tabs);
    return bar;
}

// The spinner while the profile loads; then the card and the footer, which scroll on a short window.
QStackedWidget* ConfigurationScreen::buildBody() {
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("configurationContent"));
    auto* contentColumn = new QVBoxLayout(content);
    contentColumn->setContentsMargins(24, 24, 24, 24);
    contentColumn->setSpacing(16);
    contentColumn->addWidget(buildCard(), 0, Qt::AlignHCenter);
    contentColumn->addWidget(buildFooter(), 0, Qt::AlignHCenter);
    contentColumn->addStretch(1);
    auto* scroll = new QScrollArea;
    // A resizable widget fills the viewport. Scroll bars only appear once the window is shorter
    // than the card and the footer.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);

    auto* spinnerPage = new QWidget;
    auto* spinnerColumn = new QVBoxLayout(spinnerPage);
    auto* spinner = new Spinner(theme::kPrimary);
    spinner->setObjectName(QStringLiteral("configurationSpinner"));
    spinnerColumn->addWidget(spinner, 0, Qt::AlignCenter);

    // Two pages, the spinner first and the scroll area second; setLoading switches between them by
    // kSpinnerPage and kContentPage.
    auto* body = new QStackedWidget;
    body->setObjectName(QStringLiteral("configurationBody"));
    body->addWidget(spinnerPage);
    body->addWidget(scroll);
    return body;
}

QWidget* ConfigurationScreen::buildCard() {
    // m_pages is created here, inside buildBody, so it exists by the time buildTopBar connects the
    // tab bar to it.
    m_pages = new QStackedWidget;
    m_pages->setObjectName(QStringLiteral("configurationPages"));
    m_company = new configuration::CompanyTab;
    m_printing = new configuration::PrintingTab;
    m_backups = new configuration::BackupsTab;
    m_maintenance = new configuration::MaintenanceTab;
    // The casts give the braced list a single element type, which four different tab types could
    // not deduce. The order COMPANY, PRINTING, BACKUPS, MAINTENANCE matches the tab bar.
    for (QWidget* tab : {static_cast<QWidget*>(m_company), static_cast<QWidget*>(m_printing),
                         static_cast<QWidget*>(m_backups), static_cast<QWidget*>(m_maintenance)})
        m_pages->addWidget(tab);

    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("configurationCard"));
    setStyleRole(card, StyleRole::Card);
    card->setFixedWidth(kCardWidth);
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(28, 24, 28, 24);
    cardColumn->addWidget(m_pages);
    return card;
}

void ConfigurationScreen::wireTabs() {
    connect(m_company, &configuration::CompanyTab::repriceRequested, this,
            &ConfigurationScreen::triggerBulkPricingRecalculationRoutine);
    connect(m_backups, &configuration::BackupsTab::copyRequested, this,
            &ConfigurationScreen::triggerManualBackupOperation);
    connect(m_maintenance, &configuration::MaintenanceTab::wipeRequested, this,
            &ConfigurationScreen::showWipeDatabaseSafetyConfirmationDialog);
}

QWidget* ConfigurationScreen::buildFooter() {
    auto* bar = new QWidget;
    bar->setFixedWidth(kCardWidth);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    auto* discard = new QPushButton(QStringLiteral("DISCARD MODIFICATIONS"));
    discard->setObjectName(QStringLiteral("configurationDiscardButton"));
    setStyleRole(discard, StyleRole::OutlinedButton);
    // Discarding just pops the page; nothing typed on any tab is written.
    connect(discard, &QPushButton::clicked, this, &ConfigurationScreen::closePage);
    m_commit = new QPushButton(QStringLiteral("COMMIT && UPDATE MASTER PROFILES"));
    m_commit->setObjectName(QStringLiteral("configurationCommitButton"));
    setStyleRole(m_commit, StyleRole::TonalButton);
    // Starts off; loadAllCurrentSystemData turns it on only once m_loaded is true.
    m_commit->setEnabled(false);
    connect(m_commit, &QPushButton::clicked, this, &ConfigurationScreen::saveModifiedConfigurations);
    row->addWidget(discard);
    row->addStretch(1);
    row->addWidget(m_commit);
    return bar;
}

// Shows the spinner, reads the profile synchronously and returns to the content. When the helper
// returns no profile, the tabs keep their start values and m_loaded still becomes true. Only an
// exception leaves m_loaded false, which keeps the commit off for as long as the page lives.
void ConfigurationScreen::loadAllCurrentSystemData() {
    setLoading(true);
    try {
        // The default backup folder is built from the platform's user data folder and passed in
        // with the profile to formFromProfile.
        const QString defaultFolder = configuration::defaultBackupFolder(platform::paths().userDataFolder());
        const std::optional<QVariantMap> profile = DatabaseHelper::instance().getCompanyProfile();
        if (profile) {
            fill(configuration::formFromProfile(*profile, defaultFolder));
            // The tax rules and the tax number's label come from the same profile, through
            // company::Settings.
            const company::Settings company = company::settingsOf(profile);
            m_company->setTaxRules(company.regime, company.state);
            m_company->nameTaxNumber(company.taxNumberLabel());
        }
        m_loaded = true;
    } catch (const std::exception& e) {
        // A failed load is only logged. The page still leaves the spinner and shows the tabs with
        // their start values.
        platform::log(QStringLiteral("Failed to load company profile data maps: ") + errors::consoleText(e));
    }
    m_commit->setEnabled(m_loaded && !m_isSaving);
    setLoading(false);
}

void ConfigurationScreen::fill(const ConfigurationForm& form) {
    m_company->fill(form);
    m_backups->fill(form);
    m_printing->fill(form);
}

// Starts from a default ConfigurationForm, and each tab writes its own fields into it.
ConfigurationForm ConfigurationScreen::form() const {
    ConfigurationForm form;
    m_company->readInto(form);
    m_printing->readInto(form);
    m_backups->readInto(form);
    return form;
}

void ConfigurationScreen::setLoading(bool loading) {
    m_isLoading = loading;
    m_body->setCurrentIndex(loading ? kSpinnerPage : kContentPage);
}

// Along with the commit, the reprice control is switched off while any save or re-price runs. The
// commit stays off afterwards if the profile never loaded.
void ConfigurationScreen::setSaving(bool saving) {
    m_isSaving = saving;
    m_commit->setEnabled(!saving && m_loaded);
    m_company->setRepriceEnabled(!saving);
}

// Pops only while this page is the navigator's top. A second click, or one after another page was
// pushed over it, does nothing.
void ConfigurationScreen::closePage() {
    if (Navigator* nav = Navigator::of(this); nav && nav->top() == this)
        nav->pop();
}

// Returns at once while a save or re-price is running or before the profile has loaded.
void ConfigurationScreen::saveModifiedConfigurations() {
    if (m_isSaving || !m_loaded)
        return;
    // The markup check runs first into a variable so that both fields are validated and both show
    // their errors. Placed inside the condition, a failing GSTIN would short-circuit past it.
    const bool markupPasses = m_company->validateMarkup();
    if (!m_company->validateGstin() || !markupPasses)
        return;
    setSaving(true);
    try {
        // The form is read from the tabs at this moment, after both checks passed, and the helper
        // returns the number of rows written, which goes to the log.
        const int rows =
            DatabaseHelper::instance().updateCompanyProfileFields(configuration::committedSettings(form()));
        platform::log(QStringLiteral("======== Velquor Sync Check: ") + QString::number(rows) +
                      QStringLiteral(" row(s) updated ========"));
        SnackBar::showMessage(
            this, QStringLiteral("All master profiles committed and synchronized successfully! 🎉"),
            theme::kNoticeSuccess);
        // Saving is cleared before the page is popped, and the return skips the trailing setSaving
        // that only the failure path needs.
        setSaving(false);
        closePage();
        return;
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("Velquor Profiles Write Failure Exception: ") + errors::consoleText(e));
        SnackBar::showMessage(this, QStringLiteral("Profile Sync Error: ") + errors::operatorText(e),
                              theme::kNoticeError);
    }
    // Reached only after a failed write. The page stays open with the typed values, so the
    // operator can correct them and commit again.
    setSaving(false);
}

// Refused during a save. The markup is parsed from the field's raw text by repricingMarkup, and an
// empty result stops here with a warning before anything is asked.
void ConfigurationScreen::triggerBulkPricingRecalculationRoutine() {
    if (m_isSaving)
        return;
    const std::optional<double> markup = configuration::repricingMarkup(m_company->markupText());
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
    // The re-price runs synchronously; setSaving keeps the commit and the reprice control off
    // until it returns.
    setSaving(true);
    try {
        // The returned count of changed products is what the success message reports.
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

// Not gated by m_isSaving. The folder is the backup field's current text, not the committed one,
// and the current time comes from platform::clock(). The returned name is shown to the operator.
void ConfigurationScreen::triggerManualBackupOperation() {
    try {
        DatabaseHelper& helper = DatabaseHelper::instance();
        const QString name = backup::copyToBackupFolder(helper.database(), helper.databasePath(),
                                                        m_backups->backupFolder(), platform::clock().now());
        SnackBar::showMessage(this, QStringLiteral("Backup cloned successfully to: ") + name,
                              theme::kSuccess);
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("Database copy failed: ") + errors::consoleText(e));
        SnackBar::showMessage(this, QStringLiteral("Backup Failed: ") + errors::operatorText(e),
                              theme::kNoticeError);
    }
}

void ConfigurationScreen::showWipeDatabaseSafetyConfirmationDialog() {
    // Nothing happens unless the operator typed the word and confirmed.
    if (!WipeConfirmDialog::ask(this))
        return;
    // The wipe runs to its end before anything on the page can act again.
    setLoading(true);
    try {
        DatabaseHelper::instance().wipeAndReinitializeDatabase();
    } catch (const std::exception& e) {
        // Loading is cleared before the error dialog, so the content is back behind it and the
        // page stays usable.
        setLoading(false);
        platform::log(QStringLiteral("Wipe pipeline trapped exception details: ") + errors::consoleText(e));
        ResetExceptionDialog::run(this, errors::operatorText(e));
        return;
    }
    setLoading(false);
    // The process exits with status 0 right after the completion dialog returns, so no code on
    // this page runs against the fresh database.
    ResetCompletedDialog::run(this);
    platform::processControl().exitProcess(0);
}
