// The registers' shared page: top bar, filter card, heading and list, and the load behind them.
#include "presentation/registers/register_screen.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "data/stores/register_store.h"
#include "domain/register_reprint.h"
#include "domain/register_rules.h"
#include "platform/platform.h"
#include "presentation/registers/register_glyphs.h"
#include "presentation/registers/register_list_model.h"
#include "presentation/registers/register_row_delegate.h"
#include "presentation/registers/register_view_parts.h"
#include "presentation/widgets/date_picker_dialog.h"
#include "presentation/widgets/glyphs.h"
#include "presentation/widgets/keyboard.h"
#include "presentation/widgets/navigator.h"
#include "presentation/widgets/page_glyphs.h"
#include "presentation/widgets/page_keys.h"
#include "presentation/widgets/snack_bar.h"
#include "presentation/widgets/spinner.h"
#include "presentation/widgets/stock_view_parts.h"
#include "presentation/widgets/style_roles.h"
#include "presentation/widgets/theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// These name the pages of the two stacks. They are inserted in this order, so each page's index
// equals its enumerator.
enum BodyPage { kSpinnerPage, kContentPage };
enum ListPage { kListPage, kEmptyPage };

// These are the first and last days the period's date picker offers.
const QDate kFirstPickable(2020, 1, 1);
const QDate kLastPickable(2035, 1, 1);

// Only the day is shown; the time of the bound is dropped.
QString boundText(const QString& caption, const QDateTime& bound) {
    return caption + bound.date().toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

// One look, built on first use, is shared by every sales screen. Its direction "OUTWARD" selects
// the documents that RegisterPages lists.
const RegisterLook& salesRegisterLook() {
    static const RegisterLook look{
        .objectName = QStringLiteral("salesReportScreen"),
        .direction = QStringLiteral("OUTWARD"),
        .title = QStringLiteral("SALES ANALYSIS LEDGER"),
        .dashboardChrome = false,
        .heading = QStringLiteral("Chronological Invoice Ledger Registry Feed"),
        .emptyNotice =
            QStringLiteral("No outward invoices committed inside the selected calendar time interval "
                           "boundaries.")};
    return look;
}

// The purchase look asks for the dashboard chrome: the stock top bar with a REFRESH button instead
// of BACK.
const RegisterLook& purchaseRegisterLook() {
    static const RegisterLook look{
        .objectName = QStringLiteral("purchaseReportScreen"),
        .direction = QStringLiteral("INWARD"),
        .title = QStringLiteral("PURCHASE REPORT"),
        .dashboardChrome = true,
        .heading = QStringLiteral("Chronological Purchase Ledger Registry Feed"),
        .emptyNotice =
            QStringLiteral("No inward documents committed inside the selected calendar time interval "
                           "boundaries.")};
    return look;
}

// The screen starts on the spinner page with a period of the last 30 days up to the platform
// clock's now. The first read waits for the first show.
RegisterScreen::RegisterScreen(const RegisterLook& look, QWidget* parent) : QWidget(parent), m_look(look) {
    setObjectName(look.objectName);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("#%1 { background: %2; }").arg(look.objectName, theme::kPageBackground.name()));
    const QDateTime now = platform::clock().now();
    m_toDate = now;
    // 30 × 24 × 3600 = 2,592,000 seconds. The LL suffix keeps the product in 64 bits.
    m_fromDate = now.addSecs(-30LL * 24 * 3600);
    m_vouchers = new RegisterListModel(this);
    // A block that fails to read while scrolling shows the same "Report load failed" notice as a
    // failed load.
    connect(m_vouchers, &RegisterListModel::fetchFailed, this, &RegisterScreen::showLoadFailure);

    m_body = new QStackedWidget;
    auto* spinner = new Spinner(theme::kPrimary);
    spinner->setObjectName(look.objectName + QStringLiteral("Spinner"));
    m_body->insertWidget(kSpinnerPage, centredPage(spinner));
    m_body->insertWidget(kContentPage, buildContent());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildTopBar());
    column->addWidget(m_body, 1);
    setLoading(true);
    PageKeys::attach(this, {});
}

QWidget* RegisterScreen::buildTopBar() {
    if (m_look.dashboardChrome) {
        QHBoxLayout* actions = nullptr;
        QFrame* bar = stockTopBar(this, m_look.title, &actions);
        auto* refresh =
            new QPushButton(glyphIcon(Glyph::Refresh, theme::kWhite, 18), QStringLiteral("REFRESH"));
        refresh->setObjectName(m_look.objectName + QStringLiteral("Refresh"));
        refresh->setProperty("outlined", true);
        refresh->setCursor(Qt::PointingHandCursor);
        // REFRESH runs the whole load again, including the newest document id, so documents
        // written since the last load appear.
        connect(refresh, &QPushButton::clicked, this, &RegisterScreen::loadRegistry);
        actions->addWidget(refresh);
        return bar;
    }
    auto* bar = new QFrame;
    bar->setObjectName(QStringLiteral("registerTopBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(
        QStringLiteral("#registerTopBar { background: %1; }"
                       "#registerTopBar QLabel { color: white; font-weight: bold; font-size: 15px; }"
                       "#registerTopBar QPushButton { color: white; background: transparent; "
                       "border: none; font-weight: bold; padding: 6px 10px; }"
                       "#registerTopBar QPushButton:hover { background: rgba(255,255,255,31); "
                       "border-radius: 6px; }")
            .arg(theme::kNavy.name()));
    // The bar is no place for the page's first focus: its BACK would leave on the first Enter.
    keyboard::markAsChrome(bar);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(12, 10, 16, 10);
    auto* back = new QPushButton(glyphIcon(Glyph::ArrowBack, theme::kWhite, 18), QStringLiteral("BACK"));
    back->setObjectName(m_look.objectName + QStringLiteral("Back"));
    keyboard::markAsLeavingPage(back);
    back->setCursor(Qt::PointingHandCursor);
    connect(back, &QPushButton::clicked, this, [this] {
        // BACK pops only when this screen is the navigator's top and `mayLeave` agrees. A click
        // while another page is on top does nothing.
        if (Navigator* nav = Navigator::of(this); nav && nav->top() == this && mayLeave(this))
            nav->pop();
    });
    row->addWidget(back);
    row->addSpacing(12);
    row->addWidget(registerLabel(m_look.objectName + QStringLiteral("Title"), m_look.title));
    row->addStretch(1);
    return bar;
}

QWidget* RegisterScreen::buildContent() {
    auto* card = new QFrame;
    setStyleRole(card, StyleRole::Card);
    auto* filter = new QHBoxLayout(card);
    filter->setContentsMargins(16, 12, 16, 12);
    auto* icon = new QLabel;
    icon->setPixmap(pageGlyphPixmap(PageGlyph::DateRange, theme::kPrimary, 22));
    filter->addWidget(icon);
    auto* caption = registerLabel(QString(), QStringLiteral("Period Filter:"));
    caption->setStyleSheet(QStringLiteral("font-weight: bold;"));
    filter->addWidget(caption);
    filter->addSpacing(8);
    // Both bound buttons look alike; `fromBound` decides which date the picker edits.
    auto boundButton = [this](const QString& name, bool fromBound) {
        auto* b = new QPushButton(pageGlyphIcon(PageGlyph::Event, theme::kPrimary, 18), QString());
        b->setObjectName(m_look.objectName + name);
        setStyleRole(b, StyleRole::OutlinedButton);
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &QPushButton::clicked, this, [this, fromBound] { selectTimelineDatePicker(fromBound); });
        return b;
    };
    m_fromButton = boundButton(QStringLiteral("From"), true);
    m_toButton = boundButton(QStringLiteral("To"), false);
    filter->addWidget(m_fromButton);
    filter->addWidget(m_toButton);
    filter->addStretch(1);
    auto* run =
        new QPushButton(registerIcon(RegisterGlyph::Filter, theme::kWhite, 18), QStringLiteral("RUN FILTER"));
    run->setObjectName(m_look.objectName + QStringLiteral("RunFilter"));
    run->setCursor(Qt::PointingHandCursor);
    connect(run, &QPushButton::clicked, this, &RegisterScreen::applyTimelineChronologicalRangeFilters);
    filter->addWidget(run);
    // `showBounds` writes into both bound buttons, so it must run after they exist.
    showBounds();

    auto* heading = registerLabel(m_look.objectName + QStringLiteral("Heading"), m_look.heading);
    setStyleRole(heading, StyleRole::SectionHeading);

    m_list = new QListView;
    m_list->setObjectName(m_look.objectName + QStringLiteral("List"));
    m_list->setModel(m_vouchers);
    // The delegate is parented to the list and is deleted with it.
    m_list->setItemDelegate(new RegisterRowDelegate(m_list));
    // Every row is as tall as the first: the view lays out a long book without measuring each row.
    m_list->setUniformItemSizes(true);
    // Mouse tracking gives the delegate State_MouseOver, which it paints as the hover fill.
    m_list->setMouseTracking(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; }"));
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // No row is ever selected. A click opens the row, and the keyboard's current row is painted as
    // hovered by the delegate.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    connect(m_list, &QListView::clicked, this, &RegisterScreen::openListedRow);
    // The filter catches Enter and Return on the list; see `eventFilter`.
    m_list->installEventFilter(this);
    auto* empty = registerLabel(m_look.objectName + QStringLiteral("Empty"), m_look.emptyNotice);
    empty->setWordWrap(true);
    empty->setAlignment(Qt::AlignCenter);
    empty->setStyleSheet(QStringLiteral("color: %1;").arg(theme::kMutedText.name()));
    m_listBody = new QStackedWidget;
    m_listBody->insertWidget(kListPage, m_list);
    m_listBody->insertWidget(kEmptyPage, centredPage(empty));

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 8);
    column->setSpacing(12);
    column->addWidget(card);
    column->addWidget(heading);
    column->addWidget(m_listBody, 1);
    return content;
}

int RegisterScreen::listedCount() const {
    return m_vouchers->rowCount();
}

void RegisterScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first show loads; later shows keep the list and the period as they were.
    if (m_started)
        return;
    m_started = true;
    loadRegistry();
}

void RegisterScreen::setLoading(bool loading) {
    // Besides choosing the page, the flag makes `openListedRow` ignore clicks while loading.
    m_isLoading = loading;
    m_body->setCurrentIndex(loading ? kSpinnerPage : kContentPage);
}

void RegisterScreen::loadRegistry() {
    setLoading(true);
    // The newest document id is read first and caps the listed pages, so a document written during
    // the load is left out until the next load.
    try {
        DatabaseHelper& helper = DatabaseHelper::instance();
        const std::optional<QVariantMap> profile = helper.getCompanyProfile();
        const qint64 newest = RegisterStore(helper.database()).newestDocumentId();
        m_vouchers->setPages(RegisterPages(m_look.direction, m_fromDate.date(), m_toDate.date(), newest));
        // The newest id and company settings change only after `setPages` succeeded, because a
        // throw from it jumps past these lines.
        m_newestId = newest;
        m_company = company::settingsOf(profile);
        m_vouchers->setCurrencyMark(m_company.currencyMark);
    } catch (const std::exception& e) {
        // The spinner stays: the page shows no list it could not read.
        showLoadFailure(errors::operatorText(e));
        return;
    }
    setLoading(false);
    showListOrEmpty();
}

void RegisterScreen::applyTimelineChronologicalRangeFilters() {
    // The period lists the book as it was loaded: a document written since waits for a load.
    if (!m_newestId)
        return;
    try {
        // The filter keeps the newest id of the last load instead of reading it again.
        m_vouchers->setPages(
            RegisterPages(m_look.direction, m_fromDate.date(), m_toDate.date(), *m_newestId));
    } catch (const std::exception& e) {
        showLoadFailure(errors::operatorText(e));
        return;
    }
    showListOrEmpty();
}

void RegisterScreen::showListOrEmpty() {
    m_listBody->setCurrentIndex(m_vouchers->rowCount() == 0 ? kEmptyPage : kListPage);
}

void RegisterScreen::selectTimelineDatePicker(bool fromBound) {
    // The picker opens on the bound being changed; a cancel returns no day and leaves the period
    // as it was.
    const std::optional<QDate> day =
        DatePickerDialog::pick(this, {.first = kFirstPickable,
                                      .last = kLastPickable,
                                      .initial = (fromBound ? m_fromDate : m_toDate).date()});
    if (!day)
        return;
    (fromBound ? m_fromDate : m_toDate) = QDateTime(*day, QTime(0, 0));
    showBounds();
    // A picked day reruns the filter at once, without a press of RUN FILTER.
    applyTimelineChronologicalRangeFilters();
}

void RegisterScreen::showBounds() {
    m_fromButton->setText(boundText(QStringLiteral("From: "), m_fromDate));
    m_toButton->setText(boundText(QStringLiteral("To: "), m_toDate));
}

// Returns false for a document the store no longer has, for a failed print, and for any thrown
// error, which is logged. The caller shows the operator's notice.
bool RegisterScreen::printStoredDocument(qint64 documentId) {
    try {
        const StoredDocumentSource source =
            RegisterStore(DatabaseHelper::instance().database()).storedDocument(documentId);
        if (source.document.isEmpty())
            return false;
        return registers::printStored(
            registers::storedPrintOf(source.document, source.lines, source.party, source.referenceNumber));
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("Register reprint failed: ") + errors::consoleText(e));
        return false;
    }
}

// The store's fresh copy of the document is preferred. When it has none for the id, the listed row
// itself is returned. Errors from the read reach the caller.
QVariantMap RegisterScreen::documentOf(const QVariantMap& row) {
    const QVariantMap document = RegisterStore(DatabaseHelper::instance().database())
                                     .registerDocument(row.value(QStringLiteral("id")).toLongLong());
    return document.isEmpty() ? row : document;
}

void RegisterScreen::showLoadFailure(const QString& message) {
    SnackBar::showMessage(this, QStringLiteral("Report load failed: ") + message, theme::kNoticeError);
}

void RegisterScreen::showReprintError() {
    SnackBar::showMessage(this, QStringLiteral("Reprint error."), theme::kNoticeError);
}

void RegisterScreen::openListedRow(const QModelIndex& index) {
    // Clicks during a load are ignored, and a row whose block could not be read comes back empty
    // and opens nothing.
    if (m_isLoading || !index.isValid())
        return;
    const QVariantMap row = m_vouchers->listedRow(index.row());
    if (!row.isEmpty())
        showDetail(row);
}

// Return or Enter on the list opens its current row and is consumed. Every other key, or Enter
// with no current row, goes on to the list.
bool RegisterScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_list->currentIndex().isValid()) {
            openListedRow(m_list->currentIndex());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
