// The setup wizard: the first-run screen. In three steps it takes the company's identity, its tax
// region, currency and state, and the opening cash and bank balances; then it stores the profile
// with the opening books and hands the whole window over to the dashboard.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QStackedLayout;
class QStackedWidget;

namespace setup {
class LocalizationStep;
class OpeningStep;
class ProfileStep;
} // namespace setup

class SetupScreen : public QWidget {
    Q_OBJECT
public:
    explicit SetupScreen(QWidget* parent = nullptr);

    bool isLoading() const { return m_isLoading; }
    bool isCommitting() const { return m_isCommitting; }
    int currentStep() const { return m_currentStep; }
    QString selectedRegionCode() const;
    QString selectedCurrencyCode() const;
    QString stateText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildLoadingPage();
    QWidget* buildWorkspacePanel();
    QLayout* buildStepIndicator();
    QWidget* buildStepIndicatorLine(int step, const QString& label);
    QWidget* buildStepArea();
    QWidget* buildButtonBar();
    void refreshChrome();
    void goBack();
    void goForward();
    // Each step opens with the focus in its first field.
    void focusStep();
    void showError(const QString& message);

    void fetchLocalizationMastersFromDb();
    bool validateShownStep();
    void clearStepErrors();
    void commitSetupWizardData();

    int m_currentStep = 1;
    bool m_isLoading = true;
    bool m_isCommitting = false;

    QStackedLayout* m_pageStack = nullptr;
    QStackedWidget* m_stepArea = nullptr;
    QList<QWidget*> m_indicatorLines;
    QList<QWidget*> m_stepPages;
    setup::ProfileStep* m_profileStep = nullptr;
    setup::LocalizationStep* m_localizationStep = nullptr;
    setup::OpeningStep* m_openingStep = nullptr;
    QPushButton* m_backButton = nullptr;
    QPushButton* m_nextButton = nullptr;
    QWidget* m_buttonBar = nullptr;
};
