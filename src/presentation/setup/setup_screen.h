// The setup wizard: the first-run screen. In three steps it takes the company's identity, its tax
// region, currency and state, and the opening cash and bank balances; then it stores the profile
// with the opening books and hands the whole window over to the dashboard.
#pragma once

#include <QVariantMap>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QStackedLayout;
class QStackedWidget;
class QVBoxLayout;
class FormField;
class Switch;

class SetupScreen : public QWidget {
    Q_OBJECT
public:
    explicit SetupScreen(QWidget* parent = nullptr);

    bool isLoading() const { return m_isLoading; }
    bool isCommitting() const { return m_isCommitting; }
    int currentStep() const { return m_currentStep; }
    QString selectedRegionCode() const { return m_selectedRegionCode; }
    QString selectedCurrencyCode() const { return m_selectedCurrencyCode; }
    QString stateText() const { return m_stateText; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Frame (setup_screen.cpp)
    QWidget* buildBrandPanel();
    QWidget* buildWorkspacePanel();
    QWidget* buildStepIndicatorLine(int step, const QString& label);
    void refreshChrome();
    void goBack();
    void goForward();
    // Each step opens with the focus in its first field.
    void focusStep();
    void showError(const QString& message);

    // Loads and the region cascade (setup_cascade.cpp)
    void fetchLocalizationMastersFromDb();
    void handleRegionCascadeUpdates(const QString& regionCode);
    void setTaxSwitch(bool on);
    const QVariantMap* regionRow(const QString& code) const;
    const QVariantMap* currencyRow(const QString& code) const;

    // The three steps (setup_steps.cpp)
    QWidget* buildProfileStep();
    QWidget* buildLocalizationStep();
    QWidget* buildOpeningStep();
    QWidget* buildStepHeading(const QString& title, const QString& line, QLabel** lineLabel = nullptr);
    void refreshLocalization();
    void refreshBreakdown(const QVariantMap* region);
    void refreshOpeningCaption();
    // The decimal places of the chosen currency, which the opening balances may carry.
    int openingPlaces() const;
    bool validateShownStep();
    void clearStepErrors();
    void handleAmountFieldSelection(QObject* field);

    // Commit (setup_commit.cpp)
    void commitSetupWizardData();

    // State
    int m_currentStep = 1;
    bool m_isLoading = true;
    bool m_isCommitting = false;
    bool m_taxEnabled = false;
    QString m_stateText = QStringLiteral("TAMIL NADU");
    QList<QVariantMap> m_currencies;
    QList<QVariantMap> m_regions;
    QList<QVariantMap> m_taxComponents;
    QString m_selectedRegionCode;
    QString m_selectedCurrencyCode;
    // The selected region's tax label, as the tax fields were last drawn with it.
    QString m_taxLabel = QStringLiteral("Tax");

    // Frame widgets
    QStackedLayout* m_pageStack = nullptr;
    QStackedWidget* m_stepArea = nullptr;
    QList<QWidget*> m_indicatorLines;
    QList<QWidget*> m_stepPages;
    QPushButton* m_backButton = nullptr;
    QPushButton* m_nextButton = nullptr;
    QWidget* m_buttonBar = nullptr;

    // Step 1
    FormField* m_companyName = nullptr;
    FormField* m_phone = nullptr;
    FormField* m_email = nullptr;
    FormField* m_address = nullptr;
    // Step 2
    Switch* m_taxSwitch = nullptr;
    QComboBox* m_regionCombo = nullptr;
    QComboBox* m_currencyCombo = nullptr;
    QWidget* m_indianStateBox = nullptr;
    QComboBox* m_indianStateCombo = nullptr;
    QWidget* m_emirateBox = nullptr;
    QComboBox* m_emirateCombo = nullptr;
    FormField* m_stateField = nullptr;
    FormField* m_taxId = nullptr;
    QWidget* m_breakdownBlock = nullptr;
    QLabel* m_breakdownCaption = nullptr;
    QVBoxLayout* m_breakdownLines = nullptr;
    QWidget* m_suspendedBox = nullptr;
    // Step 3
    QLabel* m_openingLine = nullptr;
    FormField* m_cashOpening = nullptr;
    FormField* m_bankName = nullptr;
    FormField* m_bankOpening = nullptr;
};
