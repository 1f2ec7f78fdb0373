// The setup wizard's frame: the brand panel, the step indicator, the step area with its buttons,
// and the red snack bar that reports a failed commit; the walk through the steps, and the end of
// the wizard, where the profile and the opening balances go to the data store in one save and the
// dashboard takes over the whole window.
#include "presentation/setup/setup_screen.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "domain/country_defaults.h"
#include "domain/number_readers.h"
#include "platform/platform.h"
#include "presentation/dashboard/dashboard_screen.h"
#include "presentation/setup/setup_brand_panel.h"
#include "presentation/setup/setup_localization_step.h"
#include "presentation/setup/setup_opening_step.h"
#include "presentation/setup/setup_profile.h"
#include "presentation/setup/setup_profile_step.h"
#include "presentation/widgets/keyboard.h"
#include "presentation/widgets/navigator.h"
#include "presentation/widgets/page_keys.h"
#include "presentation/widgets/page_scroll_area.h"
#include "presentation/widgets/snack_bar.h"
#include "presentation/widgets/spinner.h"
#include "presentation/widgets/style_roles.h"
#include "presentation/widgets/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// Unpolishing and then polishing makes the style sheet read the changed "highlighted" property
// again; without it the indicator keeps its old look.
void repolish(QWidget* w) {
    w->style()->unpolish(w);
    w->style()->polish(w);
}

} // namespace

// The order in which pages are added fixes the indices that refreshChrome uses: 0 is the spinner
// page and 1 is the brand panel with the workspace.
SetupScreen::SetupScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("setupScreen"));
    setAttribute(Qt::WA_StyledBackground);
    m_pageStack = new QStackedLayout(this);
    m_pageStack->addWidget(buildLoadingPage());

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("setupContent"));
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Stretch 1 against 2 gives the brand panel a third of the width and the workspace two thirds.
    row->addWidget(new setup::BrandPanel, 1);
    row->addWidget(buildWorkspacePanel(), 2);
    m_pageStack->addWidget(content);

    m_pageStack->setCurrentIndex(0);
    refreshChrome();
    // The spinner page paints first; the masters are read right after.
    QTimer::singleShot(0, this, &SetupScreen::fetchLocalizationMastersFromDb);
}

QWidget* SetupScreen::buildLoadingPage() {
    auto* loadingPage = new QWidget;
    loadingPage->setObjectName(QStringLiteral("setupLoadingPage"));
    auto* loadingLayout = new QVBoxLayout(loadingPage);
    auto* spinner = new Spinner(theme::kPrimary);
    spinner->setObjectName(QStringLiteral("setupLoadingSpinner"));
    loadingLayout->addWidget(spinner, 0, Qt::AlignCenter);
    return loadingPage;
}

// The caption puts a zero in front of the number, so step 2 reads "STEP 02". The caption, label
// and bar take the "highlighted" property in refreshChrome.
QWidget* SetupScreen::buildStepIndicatorLine(int step, const QString& label) {
    auto* entry = new QWidget;
    entry->setObjectName(QStringLiteral("setupStepIndicator%1").arg(step));
    auto* layout = new QVBoxLayout(entry);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* caption = new QLabel(QStringLiteral("STEP 0%1").arg(step));
    setStyleRole(caption, StyleRole::StepCaption);
    auto* name = new QLabel(label);
    setStyleRole(name, StyleRole::StepLabel);
    auto* bar = new QFrame;
    setStyleRole(bar, StyleRole::StepBar);
    bar->setFixedHeight(4);
    layout->addWidget(caption);
    layout->addWidget(name);
    layout->addWidget(bar);
    return entry;
}

QWidget* SetupScreen::buildWorkspacePanel() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("setupWorkspace"));
    panel->setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(40, 32, 40, 24);
    layout->setSpacing(20);
    layout->addLayout(buildStepIndicator());
    layout->addWidget(buildStepArea(), 1);
    layout->addWidget(buildButtonBar());
    return panel;
}

QLayout* SetupScreen::buildStepIndicator() {
    auto* indicator = new QHBoxLayout;
    indicator->setSpacing(16);
    const QStringList labels = {QStringLiteral("Corporate Profile"), QStringLiteral("Localization & Tax"),
                                QStringLiteral("Opening Balances")};
    // Lines are stored in step order, so entry i stands for step i + 1, as refreshChrome assumes.
    for (int i = 0; i < labels.size(); ++i) {
        QWidget* line = buildStepIndicatorLine(i + 1, labels.at(i));
        m_indicatorLines << line;
        indicator->addWidget(line, 1);
    }
    return indicator;
}

// The steps' card, scrolled when the window is short, and the page that stands in for it while
// the wizard commits.
QWidget* SetupScreen::buildStepArea() {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("setupStepCard"));
    setStyleRole(card, StyleRole::Card);
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(28, 24, 28, 24);
    m_profileStep = new setup::ProfileStep;
    m_localizationStep = new setup::LocalizationStep;
    // The lambdas ask the localization step each time they run, so the opening step always sees
    // the current choice rather than the one made when it was built.
    m_openingStep = new setup::OpeningStep([this] { return m_localizationStep->selectedCurrency(); },
                                           [this] { return m_localizationStep->selectedRegion(); });
    // Step n is page n - 1 in this list; refreshChrome, focusStep and the validation switch all
    // rely on this order.
    m_stepPages << m_profileStep << m_localizationStep << m_openingStep;
    for (QWidget* page : m_stepPages)
        cardLayout->addWidget(page);
    // Extra height goes below the step, never between its fields.
    cardLayout->addStretch(1);

    auto* scroll = new PageScrollArea(card);
    scroll->setObjectName(QStringLiteral("setupStepScroll"));

    auto* committing = new QWidget;
    committing->setObjectName(QStringLiteral("setupCommitPage"));
    auto* committingLayout = new QVBoxLayout(committing);
    committingLayout->addWidget(new Spinner(theme::kPrimary), 0, Qt::AlignCenter);

    // Index 0 is the scrolled card and 1 is the commit spinner; refreshChrome picks between them
    // from m_isCommitting.
    m_stepArea = new QStackedWidget;
    m_stepArea->addWidget(scroll);
    m_stepArea->addWidget(committing);
    return m_stepArea;
}

QWidget* SetupScreen::buildButtonBar() {
    m_buttonBar = new QWidget;
    auto* buttons = new QHBoxLayout(m_buttonBar);
    buttons->setContentsMargins(0, 0, 0, 0);
    m_backButton = new QPushButton(QStringLiteral("BACK STEP"));
    m_backButton->setObjectName(QStringLiteral("setupBackButton"));
    setStyleRole(m_backButton, StyleRole::TonalButton);
    m_nextButton = new QPushButton(QStringLiteral("CONTINUE STEP"));
    m_nextButton->setObjectName(QStringLiteral("setupNextButton"));
    // As the default button, it is the one Enter presses, so a step can be left without the mouse.
    m_nextButton->setDefault(true);
    buttons->addWidget(m_backButton);
    buttons->addStretch();
    buttons->addWidget(m_nextButton);

    connect(m_backButton, &QPushButton::clicked, this, &SetupScreen::goBack);
    connect(m_nextButton, &QPushButton::clicked, this, &SetupScreen::goForward);
    // A step refused goes to its first field in error, as every page's save does.
    PageKeys::attach(this, {.save = m_nextButton, .back = m_backButton});
    return m_buttonBar;
}

// Brings everything outside the step fields in line with the state: which page, which step,
// which buttons.
void SetupScreen::refreshChrome() {
    // The chosen region comes from the localization step, so the hint is refreshed on every call,
    // including right after the masters load.
    m_pageStack->setCurrentIndex(m_isLoading ? 0 : 1);
    // The phone's example is the chosen country's, once the operator comes back to it.
    const QVariantMap* region = m_localizationStep->selectedRegion();
    m_profileStep->setPhoneHint(
        country::defaultsOf(region ? region->value(QStringLiteral("tax_regime")).toString() : QString())
            .phoneHint);
    // Only the current step's page is shown: at step 2, only the localization step.
    for (int i = 0; i < m_stepPages.size(); ++i)
        m_stepPages.at(i)->setVisible(i + 1 == m_currentStep);
    for (int i = 0; i < m_indicatorLines.size(); ++i) {
        QWidget* line = m_indicatorLines.at(i);
        const bool highlighted = m_currentStep >= i + 1;
        // The first call finds the property invalid and sets it on every line; later calls restyle
        // only the lines that changed. Going from step 2 to 3 touches the third line alone.
        if (line->property("highlighted").toBool() == highlighted && line->property("highlighted").isValid())
            continue;
        line->setProperty("highlighted", highlighted);
        for (QWidget* child : line->findChildren<QWidget*>()) {
            child->setProperty("highlighted", highlighted);
            repolish(child);
        }
    }
    m_stepArea->setCurrentIndex(m_isCommitting ? 1 : 0);
    m_buttonBar->setVisible(!m_isCommitting);
    // Back appears from step 2 onward, as goBack does nothing at step 1.
    m_backButton->setVisible(m_currentStep >= 2);
    // "&&" shows a plain ampersand on a button, which would otherwise take it as a shortcut mark.
    m_nextButton->setText(m_currentStep == 3 ? QStringLiteral("FINALIZE && DEPLOY")
                                             : QStringLiteral("CONTINUE STEP"));
}

// Going back needs no validation, and errors are cleared on every step so that a refused step
// shows no old marks when it is seen again.
void SetupScreen::goBack() {
    if (m_currentStep <= 1)
        return;
    clearStepErrors();
    --m_currentStep;
    refreshChrome();
    focusStep();
}

void SetupScreen::focusStep() {
    keyboard::focusFirstField(m_stepPages.value(m_currentStep - 1));
}

// At step 3 the commit does its own validation, so it is called before the check here.
void SetupScreen::goForward() {
    if (m_currentStep == 3) {
        commitSetupWizardData();
        return;
    }
    if (!validateShownStep())
        return;
    clearStepErrors();
    ++m_currentStep;
    // Each step is brought in line with the latest choices just before it is shown: the
    // localization step on arrival at 2, and the opening caption, zeros and bank name on arrival
    // at 3, after the region and currency were chosen.
    if (m_currentStep == 2)
        m_localizationStep->refreshLocalization();
    else
        m_openingStep->refreshOpeningCaption();
    refreshChrome();
    focusStep();
}

void SetupScreen::showError(const QString& message) {
    SnackBar::showMessage(this, message, theme::kError);
}

void SetupScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The step buttons sit at the foot of the window: messages float above them.
    SnackBar::keepClearOfFoot(this, m_buttonBar->sizeHint().height() + 16);
}

QString SetupScreen::selectedRegionCode() const {
    return m_localizationStep->selectedRegionCode();
}

QString SetupScreen::selectedCurrencyCode() const {
    return m_localizationStep->selectedCurrencyCode();
}

QString SetupScreen::stateText() const {
    return m_localizationStep->stateText();
}

// The read runs in full before the flag is cleared. A failed read is logged inside the step, so
// the content page is shown whether or not the masters loaded.
void SetupScreen::fetchLocalizationMastersFromDb() {
    m_isLoading = true;
    refreshChrome();
    m_localizationStep->fetchLocalizationMasters();
    m_isLoading = false;
    refreshChrome();
    focusStep();
}

// Any step number outside 1 to 3 passes.
bool SetupScreen::validateShownStep() {
    switch (m_currentStep) {
    case 1:
        return m_profileStep->validate();
    case 2:
        return m_localizationStep->validate();
    case 3:
        return m_openingStep->validate();
    }
    return true;
}

void SetupScreen::clearStepErrors() {
    m_profileStep->clearErrors();
    m_localizationStep->clearErrors();
    m_openingStep->clearErrors();
}

// The check repeats here because goForward sends step 3 straight to the commit.
void SetupScreen::commitSetupWizardData() {
    if (!validateShownStep())
        return;
    // The spinner page replaces the card and the buttons are hidden before the save, so the
    // operator cannot press Next again while it runs.
    m_isCommitting = true;
    refreshChrome();
    try {
        setup::Answers answers;
        m_profileStep->fillAnswers(answers);
        answers.stateText = m_localizationStep->stateText();
        answers.taxId = m_localizationStep->taxIdText();
        answers.taxEnabled = m_localizationStep->taxEnabled();
        const QDateTime now = platform::clock().now();
        // Both amounts passed validation, so the 0.0 fallback is taken only for text that cannot
        // be read as a number.
        const double cashOpening = numread::readDecimal(m_openingStep->cashOpeningText()).value.value_or(0.0);
        const double bankOpening = numread::readDecimal(m_openingStep->bankOpeningText()).value.value_or(0.0);

        const QVariantMap* region = m_localizationStep->selectedRegion();
        // A missing choice is thrown rather than returned, so it reaches the same snack bar as a
        // failed save.
        if (!region)
            throw std::runtime_error("no tax region is selected");
        const QVariantMap* currency = m_localizationStep->selectedCurrency();
        if (!currency)
            throw std::runtime_error("no base currency is selected");

        const QVariantMap profile = setup::buildCompanyProfile(answers, *region, *currency, now);
        // The profile, the bank and both opening balances go to the store in this single call,
        // with the bank name trimmed first.
        DatabaseHelper::instance().saveCompanyProfile(m_openingStep->bankName().trimmed(), profile,
                                                      bankOpening, cashOpening);

        // When no navigator is found, the save has still happened, and control falls through to
        // restore the step page.
        if (Navigator* navigator = Navigator::of(this)) {
            // This page goes with the rest of the stack; nothing of it may be touched after this.
            navigator->replaceAll(new DashboardScreen);
            return;
        }
    } catch (const std::exception& e) {
        // The operator reads the error alone; the statement a storage error was running goes to the console.
        if (dynamic_cast<const sqlite::DatabaseError*>(&e))
            platform::log(QStringLiteral("System Setup Error: ") + errors::consoleText(e));
        showError(QStringLiteral("System Setup Error: ") + errors::operatorText(e));
    }
    // Reached after an error or when there is no navigator: the card and buttons come back at step
    // 3 with the typed values kept.
    m_isCommitting = false;
    refreshChrome();
}
