// The dashboard page: title bar, body (a spinner while the snapshot is taken, then the snapshot
// cards, the launchers and the low-stock panel) and footer; and what its controls do.
#include "presentation/dashboard/dashboard_screen.h"

#include "base/errors.h"
#include "platform/platform.h"
#include "platform/process_control.h"
#include "platform/start_heap.h"
#include "presentation/dashboard/dashboard_launcher_panel.h"
#include "presentation/dashboard/dashboard_low_stock.h"
#include "presentation/dashboard/dashboard_snapshot_cards.h"
#include "presentation/dashboard/dashboard_update_check.h"
#include "presentation/widgets/navigator.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/page_header.h"
#include "presentation/widgets/page_scroll_area.h"
#include "presentation/widgets/spinner.h"
#include "presentation/widgets/style_roles.h"
#include "presentation/widgets/theme.h"

#include <QBackingStore>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>

using dashboard::ScreenFactory;

namespace {

QLabel* glyphLabel(Glyph glyph, const QColor& color, int size, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(glyphPixmap(glyph, color, size));
    label->setFixedSize(size, size);
    return label;
}

} // namespace

// Each part is made inside its final parent, top down: a finished part placed into another would
// have the style sheet applied again over all that it holds.
DashboardScreen::DashboardScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("dashboardScreen"));
    setAttribute(Qt::WA_StyledBackground);
    // The page paints its whole background itself (paintEvent), so the window and the navigator
    // under it leave the pixels it covers alone: a full window's fill each, three times over.
    setAttribute(Qt::WA_OpaquePaintEvent);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildTitleBar());
    layout->addWidget(buildBody(), 1);
    layout->addWidget(buildFooter());

    m_updateCheck = new dashboard::UpdateCheck(this, m_appVersion);
    calculateBusinessMetrics();
    m_updateCheck->checkAfterFirstPaint();
}

void DashboardScreen::paintEvent(QPaintEvent* event) {
    // The start's first paint is the dashboard's, into a window buffer just allocated, which the
    // background then fills whole: its pages are mapped in one step first, where a fault for each
    // (a full window's, over a thousand) costs the start some ten milliseconds on a virtual machine.
    if (!m_bufferResident) {
        m_bufferResident = true;
        if (QBackingStore* store = window()->backingStore())
            if (const auto* buffer = dynamic_cast<const QImage*>(store->paintDevice()))
                platform::makeResident(buffer->constBits(), std::size_t(buffer->sizeInBytes()));
    }
    QPainter painter(this);
    painter.setClipRegion(event->region());
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

bool DashboardScreen::isCheckingForUpdate() const {
    return m_updateCheck->isChecking();
}

QWidget* DashboardScreen::buildTitleBar() {
    auto* header = new PageHeader(QStringLiteral("Velquor - Finance and Inventory Management System"), this);
    header->addLeading(glyphLabel(Glyph::Storefront, theme::kAmber, 26, header));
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

QWidget* DashboardScreen::buildBody() {
    m_body = new QStackedWidget(this);
    m_body->setObjectName(QStringLiteral("dashboardBody"));
    m_spinnerPage = new QWidget(m_body);
    m_spinnerPage->setObjectName(QStringLiteral("dashboardSpinnerPage"));
    auto* spinnerLayout = new QVBoxLayout(m_spinnerPage);
    auto* spinner = new Spinner(theme::kNavy, m_spinnerPage);
    spinner->setObjectName(QStringLiteral("dashboardSpinner"));
    spinnerLayout->addWidget(spinner, 0, Qt::AlignCenter);
    m_contentPage = buildContent();
    m_body->addWidget(m_spinnerPage);
    m_body->addWidget(m_contentPage);
    m_body->setCurrentWidget(m_spinnerPage);
    return m_body;
}

QWidget* DashboardScreen::buildContent() {
    auto* page = new QWidget(m_body);
    page->setObjectName(QStringLiteral("dashboardContent"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(20, 14, 20, 16);
    column->setSpacing(10);

    column->addWidget(sectionHeading(QStringLiteral("TODAY'S BUSINESS SNAPSHOT"), page));
    m_snapshotCards = new dashboard::SnapshotCards(m_snapshot.money, page);
    column->addWidget(m_snapshotCards);

    auto* lower = new QHBoxLayout;
    lower->setSpacing(16);
    // Expanded, the chips may need more height than a small window has.
    auto* scroll = new PageScrollArea(nullptr, page);
    scroll->setObjectName(QStringLiteral("dashboardStationsScroll"));
    m_launchers = new dashboard::LauncherPanel(scroll->viewport());
    scroll->setContent(m_launchers);
    connect(m_launchers, &dashboard::LauncherPanel::launchRequested, this, &DashboardScreen::launch);
    connect(m_launchers, &dashboard::LauncherPanel::exitRequested, this, &DashboardScreen::exitApplication);
    // The dashboard has no field to type into: it opens with the first station ready for Enter.
    setFocusProxy(m_launchers->firstCard());

    m_lowStockPanel = new dashboard::LowStockPanel(page);
    lower->addWidget(scroll, 7);
    lower->addWidget(m_lowStockPanel, 3);
    column->addLayout(lower, 1);
    return page;
}

QWidget* DashboardScreen::buildFooter() {
    auto* footer = new QFrame(this);
    footer->setObjectName(QStringLiteral("dashboardFooter"));
    footer->setFixedHeight(26);
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(12, 0, 14, 0);
    row->setSpacing(6);
    row->addStretch(1);
    row->addWidget(glyphLabel(Glyph::Terminal, theme::kMutedText, 14, footer));
    auto* build = new QLabel(QStringLiteral("Build: v") + m_appVersion, footer);
    build->setObjectName(QStringLiteral("dashboardBuildLabel"));
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPointSizeF(8.5);
    build->setFont(mono);
    row->addWidget(build);
    return footer;
}

void DashboardScreen::calculateBusinessMetrics() {
    m_isLoading = true;
    m_body->setCurrentWidget(m_spinnerPage);
    try {
        dashboard::querySnapshot(m_snapshot, kLowStockLevel);
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("Metrics Calculation Error: ") + errors::consoleText(e));
    }
    m_isLoading = false;
    showFigures();
}

void DashboardScreen::showFigures() {
    m_snapshotCards->showFigures(m_snapshot);
    m_lowStockPanel->setProducts(m_snapshot.lowStockProducts);
    m_launchers->nameTaxDesk(m_snapshot.taxReturnsLabel);
    // The body is laid out afresh after every calculation: the advanced section starts collapsed.
    m_launchers->setAdvancedExpanded(false);
    m_body->setCurrentWidget(m_contentPage);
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
    // No question and no closing of the database: every posting was already committed. The
    // window's own close makes the backup on close, when it is switched on, first.
    window()->close();
    platform::processControl().exitProcess(0);
}
