// The setup wizard's frame: the brand panel, the step indicator, the step area with its buttons,
// and the red snack bar that reports a failed commit.
#include "presentation/setup/setup_screen.h"

#include "data/database_helper.h"
#include "presentation/widgets/keyboard.h"
#include "presentation/widgets/page_scroll_area.h"
#include "presentation/widgets/snack_bar.h"
#include "presentation/widgets/spinner.h"
#include "presentation/widgets/style_roles.h"
#include "presentation/widgets/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>

namespace {

QPixmap chartIcon() {
    const qreal ratio = 2.0;
    QPixmap pm(QSize(40, 40) * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(theme::kPrimary);
    p.drawRoundedRect(QRectF(0, 0, 40, 40), 10, 10);
    p.setBrush(theme::kPrimaryContainer);
    const qreal heights[] = {10, 18, 14, 24};
    for (int i = 0; i < 4; ++i)
        p.drawRoundedRect(QRectF(7 + i * 7, 32 - heights[i], 5, heights[i]), 1.5, 1.5);
    return pm;
}

void repolish(QWidget* w) {
    w->style()->unpolish(w);
    w->style()->polish(w);
}

} // namespace

SetupScreen::SetupScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("setupScreen"));
    setAttribute(Qt::WA_StyledBackground);
    m_pageStack = new QStackedLayout(this);

    auto* loadingPage = new QWidget;
    loadingPage->setObjectName(QStringLiteral("setupLoadingPage"));
    auto* loadingLayout = new QVBoxLayout(loadingPage);
    auto* spinner = new Spinner(theme::kPrimary);
    spinner->setObjectName(QStringLiteral("setupLoadingSpinner"));
    loadingLayout->addWidget(spinner, 0, Qt::AlignCenter);
    m_pageStack->addWidget(loadingPage);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("setupContent"));
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(buildBrandPanel(), 1);
    row->addWidget(buildWorkspacePanel(), 2);
    m_pageStack->addWidget(content);

    m_pageStack->setCurrentIndex(0);
    refreshChrome();
    // The spinner page paints first; the masters are read right after.
    QTimer::singleShot(0, this, &SetupScreen::fetchLocalizationMastersFromDb);
}

QWidget* SetupScreen::buildBrandPanel() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("setupBrandPanel"));
    panel->setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(40, 48, 40, 32);
    layout->setSpacing(16);

    auto* icon = new QLabel;
    icon->setPixmap(chartIcon());
    layout->addWidget(icon);

    auto* title = new QLabel(QStringLiteral("Velquor\nSystem Suite v23"));
    title->setObjectName(QStringLiteral("setupBrandTitle"));
    title->setTextFormat(Qt::PlainText);
    layout->addWidget(title);

    auto* blurb =
        new QLabel(QStringLiteral("Configure your core business identity, default operational settings, "
                                  "regional tax regimes, and system parameters."));
    blurb->setObjectName(QStringLiteral("setupBrandText"));
    blurb->setTextFormat(Qt::PlainText);
    blurb->setWordWrap(true);
    layout->addWidget(blurb);
    layout->addStretch();

    // A number fixed for the run: derived from where the data-store object lives.
    const QString hash = QString::number(qHash(reinterpret_cast<quintptr>(&DatabaseHelper::instance())));
    auto* footer = new QLabel(QStringLiteral("Core Database Node Verified • Sync Code: ") + hash.left(3));
    footer->setObjectName(QStringLiteral("setupSyncCode"));
    footer->setTextFormat(Qt::PlainText);
    footer->setWordWrap(true);
    layout->addWidget(footer);
    return panel;
}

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

    auto* indicator = new QHBoxLayout;
    indicator->setSpacing(16);
    const QStringList labels = {QStringLiteral("Corporate Profile"), QStringLiteral("Localization & Tax"),
                                QStringLiteral("Opening Balances")};
    for (int i = 0; i < labels.size(); ++i) {
        QWidget* line = buildStepIndicatorLine(i + 1, labels.at(i));
        m_indicatorLines << line;
        indicator->addWidget(line, 1);
    }
    layout->addLayout(indicator);

    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("setupStepCard"));
    setStyleRole(card, StyleRole::Card);
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(28, 24, 28, 24);
    m_stepPages << buildProfileStep() << buildLocalizationStep() << buildOpeningStep();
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

    m_stepArea = new QStackedWidget;
    m_stepArea->addWidget(scroll);
    m_stepArea->addWidget(committing);
    layout->addWidget(m_stepArea, 1);

    m_buttonBar = new QWidget;
    auto* buttons = new QHBoxLayout(m_buttonBar);
    buttons->setContentsMargins(0, 0, 0, 0);
    m_backButton = new QPushButton(QStringLiteral("BACK STEP"));
    m_backButton->setObjectName(QStringLiteral("setupBackButton"));
    setStyleRole(m_backButton, StyleRole::TonalButton);
    m_nextButton = new QPushButton(QStringLiteral("CONTINUE STEP"));
    m_nextButton->setObjectName(QStringLiteral("setupNextButton"));
    m_nextButton->setDefault(true);
    buttons->addWidget(m_backButton);
    buttons->addStretch();
    buttons->addWidget(m_nextButton);
    layout->addWidget(m_buttonBar);

    connect(m_backButton, &QPushButton::clicked, this, &SetupScreen::goBack);
    connect(m_nextButton, &QPushButton::clicked, this, &SetupScreen::goForward);
    return panel;
}

// Brings everything outside the step fields in line with the state: which page, which step,
// which buttons.
void SetupScreen::refreshChrome() {
    m_pageStack->setCurrentIndex(m_isLoading ? 0 : 1);
    for (int i = 0; i < m_stepPages.size(); ++i)
        m_stepPages.at(i)->setVisible(i + 1 == m_currentStep);
    for (int i = 0; i < m_indicatorLines.size(); ++i) {
        QWidget* line = m_indicatorLines.at(i);
        const bool highlighted = m_currentStep >= i + 1;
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
    m_backButton->setVisible(m_currentStep >= 2);
    // "&&" shows a plain ampersand on a button, which would otherwise take it as a shortcut mark.
    m_nextButton->setText(m_currentStep == 3 ? QStringLiteral("FINALIZE && DEPLOY")
                                             : QStringLiteral("CONTINUE STEP"));
}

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

void SetupScreen::goForward() {
    if (m_currentStep == 3) {
        commitSetupWizardData();
        return;
    }
    if (!validateShownStep())
        return;
    clearStepErrors();
    ++m_currentStep;
    if (m_currentStep == 2)
        refreshLocalization();
    else
        refreshOpeningCaption();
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
