// The dashboard page: title bar, body (a spinner while the snapshot is taken, then the snapshot
// cards, the launchers and the low-stock panel) and footer; and what its controls do.
#include "presentation/dashboard/dashboard_screen.h"

#include "base/errors.h"
#include "domain/update_manifest.h"
#include "platform/http.h"
#include "platform/platform.h"
#include "platform/process_control.h"
#include "platform/update_settings.h"
#include "presentation/dashboard/dashboard_low_stock.h"
#include "presentation/dashboard/update_download_modal.h"
#include "presentation/dashboard/update_prompt_dialog.h"
#include "presentation/widgets/cards.h"
#include "presentation/widgets/elided_label.h"
#include "presentation/widgets/navigator.h"
#include "presentation/widgets/page_header.h"
#include "presentation/widgets/page_scroll_area.h"
#include "presentation/widgets/spinner.h"
#include "presentation/widgets/style_roles.h"
#include "presentation/widgets/theme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

using dashboard::ScreenFactory;

namespace {

QLabel* sectionHeading(const QString& text) {
    auto* label = new QLabel(text);
    setStyleRole(label, StyleRole::SectionHeading);
    return label;
}

QLabel* glyphLabel(Glyph glyph, const QColor& color, int size) {
    auto* label = new QLabel;
    label->setPixmap(glyphPixmap(glyph, color, size));
    label->setFixedSize(size, size);
    return label;
}

} // namespace

DashboardScreen::DashboardScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("dashboardScreen"));
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_body = new QStackedWidget;
    m_body->setObjectName(QStringLiteral("dashboardBody"));
    m_spinnerPage = new QWidget;
    m_spinnerPage->setObjectName(QStringLiteral("dashboardSpinnerPage"));
    auto* spinnerLayout = new QVBoxLayout(m_spinnerPage);
    auto* spinner = new Spinner(theme::kNavy);
    spinner->setObjectName(QStringLiteral("dashboardSpinner"));
    spinnerLayout->addWidget(spinner, 0, Qt::AlignCenter);
    m_contentPage = buildContent();
    m_body->addWidget(m_spinnerPage);
    m_body->addWidget(m_contentPage);
    m_body->setCurrentWidget(m_spinnerPage);

    layout->addWidget(buildTitleBar());
    layout->addWidget(m_body, 1);
    layout->addWidget(buildFooter());

    calculateBusinessMetrics();
    checkRemotePatchAvailability();
}

void DashboardScreen::checkRemotePatchAvailability() {
    const platform::UpdateSettings& settings = platform::updateSettings();
    const QString address = settings.manifestUrl + QStringLiteral("?t=") +
                            QString::number(platform::clock().now().toMSecsSinceEpoch());
    m_checkingForUpdate = true;
    // The dashboard is the answer's context: once it is gone, nothing is offered.
    platform::getWhole({.url = QUrl(address), .stallTimeoutMs = settings.stallTimeoutMs}, this,
                       [this](const platform::HttpResult& answer) {
                           readManifestAnswer(answer.status, answer.body, answer.error);
                       });
}

void DashboardScreen::readManifestAnswer(int status, const QByteArray& body, const QString& error) {
    const QString prefix = QStringLiteral("Background update check bypassed or offline: ");
    std::optional<update::ManifestOffer> offer;
    if (!error.isEmpty()) {
        platform::log(prefix + error);
    } else if (status == 200) {
        try {
            offer = update::readManifest(body);
        } catch (const std::exception& e) {
            platform::log(prefix + errors::consoleText(e));
        }
    }
    if (!offer || !update::isOffered(*offer, m_appVersion)) {
        m_checkingForUpdate = false;
        return;
    }
    // The prompt waits for the operator: it is asked from the event loop, not from inside the
    // answer's own signal.
    QTimer::singleShot(0, this, [this, offer = *offer] {
        m_checkingForUpdate = false;
        showUpdateNotificationPrompt(offer.packageUrl, offer.version);
    });
}

void DashboardScreen::showUpdateNotificationPrompt(const QString& patchUrl, const QString& version) {
    // The prompt waits for the operator; the dashboard may be gone by the time they answer.
    QPointer<DashboardScreen> self(this);
    if (UpdatePromptDialog::ask(this, {.version = version, .packageUrl = patchUrl}) && self)
        UpdateDownloadModal::present(self, patchUrl);
}

QWidget* DashboardScreen::buildTitleBar() {
    auto* header = new PageHeader(QStringLiteral("Velquor - Finance and Inventory Management System"));
    header->addLeading(glyphLabel(Glyph::Storefront, theme::kAmber, 26));
    QPushButton* refresh =
        header->addAction(QStringLiteral("dashboardRefreshButton"),
                          glyphIcon(Glyph::Refresh, theme::kWhite, 18), QStringLiteral("REFRESH"));
    connect(refresh, &QPushButton::clicked, this, &DashboardScreen::calculateBusinessMetrics);
    QPushButton* config =
        header->addAction(QStringLiteral("dashboardConfigButton"),
                          glyphIcon(Glyph::Settings, theme::kConfigOrange, 18), QStringLiteral("CONFIG"));
    connect(config, &QPushButton::clicked, this, &DashboardScreen::openConfigurationScreen);
    return header;
}

QWidget* DashboardScreen::buildContent() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("dashboardContent"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(20, 14, 20, 16);
    column->setSpacing(10);

    column->addWidget(sectionHeading(QStringLiteral("TODAY'S BUSINESS SNAPSHOT")));
    auto* cards = new QHBoxLayout;
    cards->setSpacing(14);
    const QColor &green = theme::kAccentGreen, &blue = theme::kAccentBlue, &orange = theme::kAccentOrange,
                 &red = theme::kAccentDeepRed;
    cards->addWidget(buildSummaryScorecard(green, Glyph::TrendUp, QStringLiteral("Sales closed today"),
                                           QStringLiteral("TODAY'S TOTAL SALES"),
                                           QStringLiteral("todaySales")),
                     1);
    cards->addWidget(buildSummaryScorecard(blue, Glyph::Wallet, QStringLiteral("Money available to spend"),
                                           QStringLiteral("AVAILABLE CASH & BANK"),
                                           QStringLiteral("cashAndBank")),
                     1);
    cards->addWidget(buildSummaryScorecard(orange, Glyph::PersonBadge, QStringLiteral("Uncollected sales"),
                                           QStringLiteral("DUE FROM CUSTOMERS"),
                                           QStringLiteral("receivables")),
                     1);
    cards->addWidget(buildSummaryScorecard(red, Glyph::Truck, QStringLiteral("Your pending vendor dues"),
                                           QStringLiteral("OWE TO SUPPLIERS"), QStringLiteral("payables")),
                     1);
    column->addLayout(cards);

    auto* lower = new QHBoxLayout;
    lower->setSpacing(16);
    auto* stations = new QWidget;
    stations->setObjectName(QStringLiteral("dashboardStations"));
    auto* stationsColumn = new QVBoxLayout(stations);
    stationsColumn->setContentsMargins(0, 0, 4, 0);
    stationsColumn->setSpacing(10);
    stationsColumn->addWidget(sectionHeading(QStringLiteral("DAILY BUSINESS STATIONS")));
    stationsColumn->addWidget(buildLauncherGrid(), 1);
    stationsColumn->addWidget(buildAdvancedSection());
    stationsColumn->addStretch(0);
    // Expanded, the chips may need more height than a small window has.
    auto* scroll = new PageScrollArea(stations);
    scroll->setObjectName(QStringLiteral("dashboardStationsScroll"));

    m_lowStockPanel = new dashboard::LowStockPanel;
    lower->addWidget(scroll, 7);
    lower->addWidget(m_lowStockPanel, 3);
    column->addLayout(lower, 1);
    return page;
}

QWidget* DashboardScreen::buildSummaryScorecard(const QColor& color, Glyph glyph, const QString& caption,
                                                const QString& title, const QString& name) {
    auto* card = new TintedCard(color);
    card->setObjectName(QStringLiteral("snapshotCard_") + name);
    card->setMinimumHeight(96);
    // In a small window the title and caption are cut; the card still says them in full.
    card->setToolTip(title + QLatin1Char('\n') + caption);
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(18, 14, 16, 14);
    row->setSpacing(10);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* titleLabel = new ElidedLabel(title);
    setStyleRole(titleLabel, StyleRole::FigureTitle);
    titleLabel->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
    auto* value = new FitLabel(money::text(0.0, m_money));
    value->setObjectName(QStringLiteral("snapshotValue_") + name);
    setStyleRole(value, StyleRole::FigureValue);
    auto* captionLabel = new ElidedLabel(caption);
    setStyleRole(captionLabel, StyleRole::FigureCaption);
    texts->addWidget(titleLabel);
    texts->addWidget(value);
    texts->addWidget(captionLabel);
    row->addLayout(texts, 1);
    row->addWidget(new TintedGlyph(glyph, color, 48, TintedGlyph::Shape::Circle), 0, Qt::AlignVCenter);

    if (name == QLatin1String("todaySales"))
        m_todaySalesValue = value;
    else if (name == QLatin1String("cashAndBank"))
        m_cashAndBankValue = value;
    else if (name == QLatin1String("receivables"))
        m_receivablesValue = value;
    else
        m_payablesValue = value;
    return card;
}

QWidget* DashboardScreen::buildFooter() {
    auto* footer = new QFrame;
    footer->setObjectName(QStringLiteral("dashboardFooter"));
    footer->setFixedHeight(26);
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(12, 0, 14, 0);
    row->setSpacing(6);
    row->addStretch(1);
    row->addWidget(glyphLabel(Glyph::Terminal, theme::kMutedText, 14));
    auto* build = new QLabel(QStringLiteral("Build: v") + m_appVersion);
    build->setObjectName(QStringLiteral("dashboardBuildLabel"));
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPointSizeF(8.5);
    build->setFont(mono);
    row->addWidget(build);
    return footer;
}

void DashboardScreen::openScreen(QWidget* page) {
    Navigator* nav = Navigator::of(this);
    if (!nav) {
        delete page;
        return;
    }
    QPointer<DashboardScreen> self(this);
    nav->push(page, [self] {
        if (self)
            self->calculateBusinessMetrics();
    });
}

void DashboardScreen::launch(ScreenFactory factory) {
    openScreen(factory());
}

void DashboardScreen::openConfigurationScreen() {
    launch(dashboard::configurationScreen());
}

void DashboardScreen::exitApplication() {
    // No question, no backup, no closing of the database: every posting was already committed.
    platform::processControl().exitProcess(0);
}
