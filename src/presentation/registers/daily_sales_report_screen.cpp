// The daily sales report's page: the top bar, the header strip, the channel list and the snapshot
// pane, and the one load they all show. A failed load keeps what was shown, says so on the
// console and in a red snack bar.
#include "presentation/registers/daily_sales_report_screen.h"

#include "base/errors.h"
#include "platform/platform.h"
#include "presentation/registers/daily_sales_report_list.h"
#include "presentation/registers/daily_sales_report_load.h"
#include "presentation/registers/daily_sales_report_snapshot.h"
#include "presentation/registers/daily_sales_report_strip.h"
#include "presentation/widgets/date_picker_dialog.h"
#include "presentation/widgets/glyphs.h"
#include "presentation/widgets/page_keys.h"
#include "presentation/widgets/snack_bar.h"
#include "presentation/widgets/spinner.h"
#include "presentation/widgets/stock_view_parts.h"
#include "presentation/widgets/theme.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// These are the indices of m_body's two pages. The constructor inserts each page at its index, so
// showState can switch pages by name instead of by a bare number.
enum BodyPage { SpinnerPage, ContentPage };

// The page's own look, its colours those of theme.h (@name); the strip's metric amounts take
// their channel's colour where they are made.
const char* const kStyleSheet = R"(
QWidget#dailySalesReportScreen { background: @pageBackground; }
QFrame#dailyListPane { background: @white; border: 1px solid @cardEdge; border-radius: 12px; }
QListView#dailySalesList { background: transparent; border: none; }

QFrame#dailyHeaderStrip { background: @white; border-bottom: 1px solid @cardEdge; }
QFrame[dateBox="true"] { background: @surfaceContainer; border: 1px solid transparent; border-radius: 8px; }
QFrame[dateBox="true"]:hover { border: 1px solid @hoverEdge; }
QFrame[dateBox="true"]:focus { border: 1px solid @primary; }
QLabel#dailyDateCaption, QLabel#dailyMetricLabel { color: @mutedText; font-size: 8pt; font-weight: 700; }
QLabel#dailyFromDateText, QLabel#dailyToDateText { color: @navy; font-weight: 700; }
QFrame#dailyGrandTotalBlock { background: @navy; border-radius: 12px; }
QFrame#dailyGrandTotalBlock QLabel { color: @white; }

QLabel#dailySnapshotPrompt { color: @mutedText; font-style: italic; }
QFrame#dailySnapshotCard { background: @white; border: 1px solid @cardEdge; border-radius: 12px; }
QLabel#dailySnapshotTitle { color: @navy; font-weight: 700; letter-spacing: 1px; }
QFrame#dailySnapshotDivider { background: @divider; border: none; }
QLabel#dailySnapshotCaption { color: @mutedText; }
QFrame#dailySnapshotFoot { background: @surfaceContainer; border: none; border-radius: 8px; }
QLabel#dailySnapshotNetCaption { color: @navy; font-weight: 700; }
QLabel#dailySnapshotAmount { color: @navy; }
)";

} // namespace

DailySalesReportScreen::DailySalesReportScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("dailySalesReportScreen"));
    // A QWidget subclass paints a style-sheet background only with this attribute, so without it
    // the @pageBackground rule would not show.
    setAttribute(Qt::WA_StyledBackground);
    // The colour names are expanded once, on first construction, and the same sheet is reused by
    // every later instance of the screen.
    static const QString sheet = theme::expandColours(QString::fromUtf8(kStyleSheet));
    setStyleSheet(sheet);
    // Both bounds start at the current moment. Only their dates reach readDailySales, so the time
    // of day has no effect on which documents are read.
    m_fromDate = platform::clock().now();
    m_toDate = m_fromDate;

    QHBoxLayout* actions = nullptr;
    // stockTopBar hands back its action row through the out pointer, and the Refresh button is
    // added to that row.
    QFrame* bar = stockTopBar(this, QStringLiteral("Daily Sales Report"), &actions);
    auto* refresh = new QPushButton(glyphIcon(Glyph::Refresh, theme::kWhite, 18), QStringLiteral("REFRESH"));
    refresh->setObjectName(QStringLiteral("dailyRefresh"));
    refresh->setProperty("outlined", true);
    // Refresh reruns the load for the current bounds. It does not change the dates.
    connect(refresh, &QPushButton::clicked, this, &DailySalesReportScreen::loadInventorySalesReport);
    actions->addWidget(refresh);

    m_strip = new DailySalesHeaderStrip;
    // Both date boxes share pickDateBounds, and the flag chooses which bound the picked day
    // replaces.
    connect(m_strip, &DailySalesHeaderStrip::fromDateClicked, this, [this] { pickDateBounds(true); });
    connect(m_strip, &DailySalesHeaderStrip::toDateClicked, this, [this] { pickDateBounds(false); });

    m_list = new DailySalesList;
    connect(m_list, &DailySalesList::documentClicked, this, &DailySalesReportScreen::selectDocument);
    auto* listPane = new QFrame;
    listPane->setObjectName(QStringLiteral("dailyListPane"));
    auto* listColumn = new QVBoxLayout(listPane);
    listColumn->setContentsMargins(10, 4, 10, 10);
    listColumn->addWidget(m_list);
    m_snapshot = new DailySalesSnapshotPane;

    auto* content = new QWidget;
    auto* panes = new QHBoxLayout(content);
    panes->setContentsMargins(16, 16, 16, 16);
    panes->setSpacing(16);
    // The stretch factors 7 and 5 split the spare width in twelfths. The list gets about 58% of it
    // and the snapshot pane about 42%.
    panes->addWidget(listPane, 7);
    panes->addWidget(m_snapshot, 5);

    m_body = new QStackedWidget;
    m_body->setObjectName(QStringLiteral("dailyBody"));
    m_body->insertWidget(SpinnerPage, centredPage(new Spinner(theme::kNavy)));
    m_body->insertWidget(ContentPage, content);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(bar);
    column->addWidget(m_strip);
    column->addWidget(m_body, 1);

    // The model gets the still-empty split and the default money format before the first load.
    // With m_isLoading starting true and no channels, the following showState picks the spinner
    // page.
    m_list->reportModel()->setReport(m_channels, m_company.moneyFormat());
    showState();
    loadInventorySalesReport();
    PageKeys::attach(this, {});
}

// Setting the flag and redrawing before the read lets showState choose the spinner, but only when
// there is nothing already on screen.
void DailySalesReportScreen::loadInventorySalesReport() {
    m_isLoading = true;
    showState();
    try {
        // Only the dates are passed on. For example, a From of the 3rd and a To of the 5th reads
        // documents from midnight of the 3rd up to midnight of the 6th.
        DailySalesLoad load = readDailySales(m_fromDate.date(), m_toDate.date());
        // The members are replaced only after readDailySales returns. A throw skips all four
        // assignments, so the previous company, selection and channels stay on screen.
        m_company = load.company;
        // The new selection is worked out against the freshly read rows. Whether the old document
        // stays selected is decided by selectionAfterLoad.
        m_selectedDocument = daily_sales::selectionAfterLoad(m_selectedDocument, load.rows);
        m_channels = std::move(load.channels);
        m_list->reportModel()->setReport(m_channels, m_company.moneyFormat());
    } catch (const std::exception& e) {
        // The console gets the detailed text and the operator gets the shorter operator text, both
        // from the same exception.
        platform::log(QStringLiteral("Inventory Sales report extraction error: ") + errors::consoleText(e));
        SnackBar::showMessage(this, QStringLiteral("Report load failed: ") + errors::operatorText(e),
                              theme::kNoticeError);
    }
    // This line is reached after both success and a caught failure, so the loading flag is always
    // cleared and the view redrawn.
    m_isLoading = false;
    showState();
}

void DailySalesReportScreen::pickDateBounds(bool isFrom) {
    // The picker is titled for the bound being edited, limited to a fixed range of days, and
    // opened on that bound's current day.
    const std::optional<QDate> day = DatePickerDialog::pick(
        this, DatePickRequest{.title = isFrom ? QStringLiteral("From date") : QStringLiteral("To date"),
                              .first = QDate(2024, 1, 1),
                              .last = QDate(2035, 1, 1),
                              .initial = (isFrom ? m_fromDate : m_toDate).date()});
    // Cancelling returns no day. The bounds stay as they were and nothing is reloaded.
    if (!day)
        return;
    (isFrom ? m_fromDate : m_toDate) = QDateTime(*day, QTime(0, 0));
    // The picked day is stored at midnight, and every accepted pick reloads the report at once.
    loadInventorySalesReport();
}

// A click in the list only records the document and redraws; it does not read from the data store.
void DailySalesReportScreen::selectDocument(const QVariantMap& document) {
    m_selectedDocument = document;
    showState();
}

void DailySalesReportScreen::showState() {
    // Earlier results stay in view during a reload; the spinner covers only an empty report.
    m_body->setCurrentIndex(m_isLoading && m_channels.isEmpty() ? SpinnerPage : ContentPage);
    // The strip always shows the current bounds, even after a failed load has kept the old
    // results.
    m_strip->setDates(m_fromDate.date(), m_toDate.date());
    using daily_sales::Channel;
    // The cumulative figure comes from grandTotal on the split rather than being summed here.
    m_strip->setTotals(m_company.moneyFormat(), m_channels.total(Channel::Cash),
                       m_channels.total(Channel::Bank), m_channels.total(Channel::Credit),
                       m_channels.grandTotal());
    // The list highlight and the snapshot pane follow the same optional. An empty one clears both
    // to their unselected look.
    m_list->reportModel()->setSelected(m_selectedDocument);
    m_snapshot->setDocument(m_selectedDocument, m_company.moneyFormat());
}
