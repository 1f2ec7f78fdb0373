// ConfigurationScreen: the company settings the setup wizard first wrote (the COMPANY, PRINTING
// and BACKUPS tabs, committed together), and three operations that act at once: the re-pricing of
// every product, a copy of the database into the backup folder, and the factory wipe.
#pragma once

#include "domain/configuration_rules.h"

#include <QWidget>

class DropDown;
class FormField;
class QGraphicsOpacityEffect;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabBar;
class Switch;

class ConfigurationScreen : public QWidget {
    Q_OBJECT
public:
    explicit ConfigurationScreen(QWidget* parent = nullptr);

    // What the four tabs hold now.
    configuration::ConfigurationForm form() const;
    bool isLoading() const { return m_isLoading; }
    bool isSaving() const { return m_isSaving; }

private:
    void loadAllCurrentSystemData();
    QWidget* buildTopBar();
    QWidget* buildCompanyProfileTab();
    QWidget* buildPrintAutomationTab();
    QWidget* buildDataSecurityTab();
    QWidget* buildSystemMaintenanceTab();
    QWidget* buildFooter();

    void saveModifiedConfigurations();
    void triggerBulkPricingRecalculationRoutine();
    void triggerManualBackupOperation();
    void showWipeDatabaseSafetyConfirmationDialog();

    void fill(const configuration::ConfigurationForm& form);
    void setLoading(bool loading);
    void setSaving(bool saving);
    void applyPrintMode(bool animate);
    void closePage();

    QStackedWidget* m_body = nullptr;
    QStackedWidget* m_pages = nullptr;
    QTabBar* m_tabs = nullptr;

    FormField* m_companyName = nullptr;
    FormField* m_phone = nullptr;
    FormField* m_address = nullptr;
    FormField* m_email = nullptr;
    FormField* m_gstin = nullptr;
    FormField* m_markup = nullptr;
    FormField* m_backupFolder = nullptr;
    FormField* m_printerName = nullptr;
    Switch* m_autoBackup = nullptr;
    DropDown* m_printMode = nullptr;
    QGraphicsOpacityEffect* m_printerFade = nullptr;
    QLabel* m_printNote = nullptr;
    QPushButton* m_repriceChip = nullptr;
    QPushButton* m_commit = nullptr;

    QString m_printModeValue = configuration::kPreviewMode;
    bool m_isLoading = true;
    bool m_isSaving = false;
    // The commit stays off until the profile has been read: a form left at its start values
    // must never overwrite the stored settings.
    bool m_loaded = false;
};
