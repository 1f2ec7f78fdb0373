// Boot routing.
#include "presentation/shell/app_boot_router.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "platform/platform.h"
#include "presentation/dashboard/dashboard_screen.h"
#include "presentation/setup/setup_screen.h"
#include "presentation/widgets/spinner.h"
#include "presentation/widgets/theme.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

AppBootRouter::AppBootRouter(QWidget* parent) : QWidget(parent), m_stack(new QStackedLayout(this)) {
    setObjectName(QStringLiteral("appBootRouter"));

    m_bootPage = new QWidget(this);
    m_bootPage->setObjectName(QStringLiteral("bootPage"));
    m_bootPage->setAttribute(Qt::WA_StyledBackground);
    auto* bootLayout = new QVBoxLayout(m_bootPage);
    auto* spinner = new Spinner(theme::kWhite, m_bootPage);
    spinner->setObjectName(QStringLiteral("bootSpinner"));
    bootLayout->addWidget(spinner, 0, Qt::AlignCenter);
    m_stack->addWidget(m_bootPage);

    m_stack->setCurrentWidget(m_bootPage);
    // Let the spinner page paint first; the read (and any creation or upgrade) follows.
    QTimer::singleShot(0, this, &AppBootRouter::resolveStartupRoute);
}

QWidget* AppBootRouter::content() const {
    return m_stack->currentWidget();
}

void AppBootRouter::resolveStartupRoute() {
    try {
        const bool hasProfile = DatabaseHelper::instance().getCompanyProfile().has_value();
        m_hasCompanyProfile = hasProfile;
        m_isLoading = false;
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("Company profile read failed: ") + errors::consoleText(e));
        showFailure(errors::operatorText(e));
        return;
    }
    showRoute();
}

void AppBootRouter::showRoute() {
    QWidget* screen = m_hasCompanyProfile ? static_cast<QWidget*>(new DashboardScreen(this))
                                          : static_cast<QWidget*>(new SetupScreen(this));
    m_stack->addWidget(screen);
    m_stack->setCurrentWidget(screen);
}

// The page is made the first time it is needed: a start that opens its book never shows it.
void AppBootRouter::buildErrorPage() {
    m_errorPage = new QWidget(this);
    m_errorPage->setObjectName(QStringLiteral("bootErrorPage"));
    m_errorPage->setAttribute(Qt::WA_StyledBackground);
    auto* errorLayout = new QVBoxLayout(m_errorPage);
    errorLayout->addStretch();
    auto* heading = new QLabel(tr("The company data could not be opened."));
    heading->setAlignment(Qt::AlignCenter);
    heading->setStyleSheet(QStringLiteral("font-size: 14pt; font-weight: 600;"));
    m_errorText = new QLabel;
    m_errorText->setObjectName(QStringLiteral("bootErrorText"));
    m_errorText->setTextFormat(Qt::PlainText);
    m_errorText->setWordWrap(true);
    m_errorText->setAlignment(Qt::AlignCenter);
    auto* retry = new QPushButton(tr("Retry"));
    retry->setObjectName(QStringLiteral("bootRetryButton"));
    connect(retry, &QPushButton::clicked, this, [this] {
        m_stack->setCurrentWidget(m_bootPage);
        QTimer::singleShot(0, this, &AppBootRouter::resolveStartupRoute);
    });
    errorLayout->addWidget(heading);
    errorLayout->addWidget(m_errorText);
    errorLayout->addWidget(retry, 0, Qt::AlignCenter);
    errorLayout->addStretch();
    m_stack->addWidget(m_errorPage);
}

void AppBootRouter::showFailure(const QString& error) {
    if (!m_errorPage)
        buildErrorPage();
    m_errorText->setText(error);
    m_stack->setCurrentWidget(m_errorPage);
}
