// ConfigurationScreen: the company settings the setup wizard first wrote (the COMPANY, PRINTING
// and BACKUPS tabs, committed together), and three operations that act at once: the re-pricing of
// every product, a copy of the database into the backup folder, and the factory wipe.
#pragma once

#include "domain/configuration_rules.h"

#include <QWidget>

class QPushButton;
class QStackedWidget;

namespace configuration {
class BackupsTab;
class CompanyTab;
class MaintenanceTab;
class PrintingTab;
} // namespace configuration

class ConfigurationScreen : public QWidget {
    Q_OBJECT
public:
    explicit ConfigurationScreen(QWidget* parent = nullptr);

    // What the four tabs hold now.
    configuration::ConfigurationForm form() const;
    bool isLoading() const { return m_isLoading; }
    bool isSaving() const { return m_isSaving; }

private:
    // The page: the top bar with the tabs over a body that shows a spinner or the card of tab
    // pages with the footer's two buttons.
    QWidget* buildTopBar();
    QStackedWidget* buildBody();
    QWidget* buildCard();
    QWidget* buildFooter();
    void wireTabs();

    void loadAllCurrentSystemData();
    void saveModifiedConfigurations();
    void triggerBulkPricingRecalculationRoutine();
    void triggerManualBackupOperation();
    void showWipeDatabaseSafetyConfirmationDialog();

    void fill(const configuration::ConfigurationForm& form);
    void setLoading(bool loading);
    void setSaving(bool saving);
    void closePage();

    QStackedWidget* m_body = nullptr;
    QStackedWidget* m_pages = nullptr;
    configuration::CompanyTab* m_company = nullptr;
    configuration::PrintingTab* m_printing = nullptr;
    configuration::BackupsTab* m_backups = nullptr;
    configuration::MaintenanceTab* m_maintenance = nullptr;
    QPushButton* m_commit = nullptr;

    bool m_isLoading = true;
    bool m_isSaving = false;
    // The commit stays off until the profile has been read: a form left at its start values
    // must never overwrite the stored settings.
    bool m_loaded = false;
};
