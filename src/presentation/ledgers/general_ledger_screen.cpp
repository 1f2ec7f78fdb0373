// The general ledger's page: the account list and its search, the range, the statement of the
// account picked, and the ledger book. Every load and the print catch their errors and say so in a
// red snack bar.
#include "presentation/ledgers/general_ledger_screen.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "data/stores/general_ledger_store.h"
#include "documents/ledger_book_pdf.h"
#include "platform/platform.h"
#include "presentation/ledgers/ledger_postings_model.h"
#include "presentation/widgets/column_fit.h"
#include "presentation/widgets/date_picker_dialog.h"
#include "presentation/widgets/elided_label.h"
#include "presentation/widgets/glyphs.h"
#include "presentation/widgets/keyboard.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/page_header.h"
#include "presentation/widgets/page_keys.h"
#include "presentation/widgets/pane_row.h"
#include "presentation/widgets/row_set_filter_proxy.h"
#include "presentation/widgets/row_set_model.h"
#include "presentation/widgets/snack_bar.h"
#include "presentation/widgets/spinner.h"
#include "presentation/widgets/statement_table.h"
#include "presentation/widgets/theme.h"
#include "presentation/widgets/wrapped_heads.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>

namespace {

// Indexes of the statement body's pages. The pages are inserted at these indexes, so
// setCurrentIndex can use the constants.
constexpr int kSpinner = 0, kPrompt = 1, kStatement = 2;  // the statement body's pages
// Indexes of the account panel's pages, inserted in the same way.
constexpr int kListSpinner = 0, kNoCharts = 1, kList = 2; // the account panel's pages
// Relative widths of the five posting columns, summing to 14. The narration gets 5 shares and each
// of the other four gets 2 or 3.
const QList<double> kPostingShares = {2, 3, 5, 2, 2};
// The posting column that ColumnFit lets shrink, which must match the narration's place in the
// model's headings.
constexpr int kNarrationColumn = 2;

// A centred, wrapped, muted label, used for the empty-list, no-postings and prompt pages.
QLabel* note(const QString& name, const QString& text) {
    QLabel* label = plainTextLabel(name, text);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(theme::kMutedText.name()));
    return label;
}

// A bold label at the given point size. Callers set its text afterwards.
QLabel* strong(const QString& name, int points) {
    QLabel* label = plainTextLabel(name, QString());
    label->setStyleSheet(QStringLiteral("font-weight: bold; font-size: %1pt;").arg(points));
    return label;
}

} // namespace

// The range must be set before the panels are built, because buildStatementPanel calls showRange,
// which reads both ends.
GeneralLedgerScreen::GeneralLedgerScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("generalLedgerScreen"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(pageStyleSheet());
    const QDateTime now = platform::clock().now();
    // The range starts at midnight on the 1st of the clock's month and runs to now. A clock
    // reading the 17th at 10:30 gives the 1st at 00:00 through the 17th at 10:30.
    m_fromDate = QDateTime(QDate(now.date().year(), now.date().month(), 1), QTime(0, 0));
    m_toDate = now;

    // On a window too narrow for the account list beside the postings, the list stands above them.
    auto* content = new PaneRow(buildAccountPanel(), 2, buildStatementPanel(), 5);
    content->setContentsMargins(16, 12, 16, 16);
    content->setSpacing(16);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(dashboardPageHeader(QStringLiteral("GENERAL LEDGER")));
    page->addWidget(content, 1);

    // Runs after both panels exist, because it fills m_allAccounts and switches m_accountBody's
    // page.
    loadInitializationDependencies();
    // The print key is bound to the button found by its object name. That name must stay the one
    // buildStatementPanel gives the print button.
    PageKeys::attach(this, {.print = findChild<QAbstractButton*>(QStringLiteral("ledgerPrintButton"))});
}

QWidget* GeneralLedgerScreen::buildAccountPanel() {
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    QLabel* caption = strong(QStringLiteral("ledgerAccountCaption"), 10);
    caption->setText(QStringLiteral("ACCOUNT SELECTOR LEDGER STREAM"));
    // Each edit of the search text re-runs filterLeftPanelAccounts.
    m_accountSearchController = new QLineEdit;
    m_accountSearchController->setObjectName(QStringLiteral("ledgerAccountSearch"));
    keyboard::markAsFilter(m_accountSearchController);
    m_accountSearchController->setPlaceholderText(QStringLiteral("Search account head name or code..."));
    connect(m_accountSearchController, &QLineEdit::textChanged, this,
            &GeneralLedgerScreen::filterLeftPanelAccounts);

    // Two columns: the name, and the code shown with the parent header. Code 1001 under "Assets"
    // reads "Code: 1001 | Assets".
    m_allAccounts = new RowSetModel({RowSetColumn(QStringLiteral("Account"), QStringLiteral("name")),
                                     RowSetColumn(QStringLiteral("Code"), QStringLiteral("code"))
                                         .withText([](const QVariant& cell, const sqlite::RowView& row) {
                                             return QStringLiteral("Code: ") + cell.toString() +
                                                    QStringLiteral(" | ") +
                                                    row.value(QStringLiteral("parent_header")).toString();
                                         })},
                                    this);
    // The proxy matches the search text against the name, the code and the parent header.
    m_filteredAccounts = new RowSetFilterProxy(this);
    m_filteredAccounts->setSourceModel(m_allAccounts);
    m_filteredAccounts->setFilterKeys(
        {QStringLiteral("name"), QStringLiteral("code"), QStringLiteral("parent_header")});
    m_accountList = new QTableView;
    m_accountList->setObjectName(QStringLiteral("ledgerAccountList"));
    m_accountList->setModel(m_filteredAccounts);
    m_accountList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_accountList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_accountList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_accountList->setShowGrid(false);
    m_accountList->setWordWrap(false);
    m_accountList->verticalHeader()->hide();
    m_accountList->horizontalHeader()->hide();
    // The code and kind stay whole; the name takes the rest, cut with its tooltip, and the list
    // asks for the room its name needs to stay readable.
    (new ColumnFit(m_accountList, 0))->claimLeastWidth(kLeastDescribingCharacters);
    m_accountList->setStyleSheet(QStringLiteral("QTableView::item:selected { background: %1; color: %2; }")
                                     .arg(theme::kSlate.name(), theme::kWhite.name()));
    // A picked row is a row of the filtered view, so the code is read through the proxy rather
    // than from the unfiltered model.
    keyboard::onPick(m_accountList, [this](const QModelIndex& index) {
        fetchAndGenerateLedgerStatementReport(filteredAccountCode(index.row()));
    });

    // The list starts on its spinner page until loadInitializationDependencies clears the loading
    // flag.
    m_accountBody = new QStackedWidget;
    m_accountBody->insertWidget(kListSpinner, new Spinner(theme::kSlate));
    m_accountBody->insertWidget(kNoCharts,
                                note(QStringLiteral("ledgerNoCharts"), QStringLiteral("No charts found.")));
    m_accountBody->insertWidget(kList, m_accountList);
    column->addWidget(caption);
    column->addWidget(m_accountSearchController);
    column->addWidget(m_accountBody, 1);
    return panel;
}

QWidget* GeneralLedgerScreen::buildStatementPanel() {
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    auto* filter = new QHBoxLayout;
    QLabel* caption = strong(QString(), 10);
    caption->setText(QStringLiteral("STATEMENT AUDIT FILTER:"));
    m_fromButton = new QPushButton;
    m_fromButton->setObjectName(QStringLiteral("ledgerFromButton"));
    m_toButton = new QPushButton;
    m_toButton->setObjectName(QStringLiteral("ledgerToButton"));
    // Both range buttons open the same picker; the flag says which end of the range it sets.
    connect(m_fromButton, &QPushButton::clicked, this, [this] { selectFilterDateRangePicker(true); });
    connect(m_toButton, &QPushButton::clicked, this, [this] { selectFilterDateRangePicker(false); });
    filter->addWidget(caption);
    filter->addStretch(1);
    filter->addWidget(m_fromButton);
    filter->addWidget(m_toButton);
    showRange();

    auto* statement = new QWidget;
    auto* body = new QVBoxLayout(statement);
    body->setContentsMargins(0, 0, 0, 0);
    auto* head = new QHBoxLayout;
    auto* who = new QVBoxLayout;
    // A long name takes a second line, then is cut with its tooltip.
    m_accountName = new ElidedLabel(QString());
    m_accountName->setObjectName(QStringLiteral("ledgerAccountName"));
    m_accountName->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 13pt;"));
    m_accountCode = plainTextLabel(QStringLiteral("ledgerAccountCode"), QString());
    m_accountCode->setWordWrap(true);
    who->addWidget(m_accountName);
    who->addWidget(m_accountCode);
    auto* print = new QToolButton;
    print->setObjectName(QStringLiteral("ledgerPrintButton"));
    print->setIcon(glyphIcon(Glyph::LongReceipt, theme::kSlate, 22));
    print->setToolTip(QStringLiteral("Print Ledger Statement Summary Book or Export to PDF File"));
    connect(print, &QToolButton::clicked, this, &GeneralLedgerScreen::printLedgerStatementDocument);
    m_opening = strong(QStringLiteral("ledgerOpening"), 11);
    head->addLayout(who, 1);
    head->addWidget(print);
    head->addWidget(m_opening);

    // A block that fails to read while the table scrolls is reported here in the same words a
    // failed load uses.
    m_postingsModel = new LedgerPostingsModel(this);
    connect(m_postingsModel, &LedgerPostingsModel::fetchFailed, this, [this](const QString& message) {
        showToastAlert(QStringLiteral("Failed compiling dynamic data: ") + message, theme::kNoticeError);
    });
    // Dates, numbers and amounts whole; the narration gives way, then the account list beside.
    auto* table = new StatementTable(QStringLiteral("ledgerPostingsTable"), {});
    // A year's lines are read by the keyboard too: Tab reaches them after the print button, and
    // Ctrl+End, End, Page Down and the arrows move through them.
    table->setFocusPolicy(Qt::StrongFocus);
    table->setModel(m_postingsModel);
    wrapColumnHeads(table);
    // Only the narration column gives way when room is short; the shares set each column's part of
    // the width.
    auto* fit = new ColumnFit(table, kNarrationColumn);
    fit->setShares(kPostingShares);
    fit->claimLeastWidth(kLeastDescribingCharacters);
    // Page 0 is the postings table and page 1 the no-postings note. showStatement chooses between
    // them by posting count.
    m_postingsBody = new QStackedWidget;
    m_postingsBody->addWidget(table);
    m_postingsBody->addWidget(
        note(QStringLiteral("ledgerNoPostings"),
             QStringLiteral("No transactional postings matched inside the chosen timeframe constraints.")));
    body->addLayout(head);
    body->addWidget(m_postingsBody, 1);
    body->addWidget(buildLedgerStatementSummaryFooterCard());

    m_statementBody = new QStackedWidget;
    m_statementBody->insertWidget(kSpinner, new Spinner(theme::kSlate));
    m_statementBody->insertWidget(
        kPrompt,
        note(QStringLiteral("ledgerPrompt"),
             QStringLiteral(
                 "Select an account ledger head from the left stream view to parse transaction records.")));
    m_statementBody->insertWidget(kStatement, statement);
    // The statement side shows the prompt until an account is picked.
    m_statementBody->setCurrentIndex(kPrompt);
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    column->addLayout(filter);
    column->addWidget(divider);
    column->addWidget(m_statementBody, 1);
    return panel;
}

QWidget* GeneralLedgerScreen::buildLedgerStatementSummaryFooterCard() {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("ledgerFooter"));
    auto* row = new QHBoxLayout(card);
    auto* totals = new QVBoxLayout;
    m_totalDebits = plainTextLabel(QStringLiteral("ledgerTotalDebits"), QString());
    m_totalCredits = plainTextLabel(QStringLiteral("ledgerTotalCredits"), QString());
    totals->addWidget(m_totalDebits);
    totals->addWidget(m_totalCredits);
    auto* closing = new QVBoxLayout;
    closing->addWidget(plainTextLabel(QString(), QStringLiteral("STATEMENT CLOSING RUNNING BALANCE:")), 0,
                       Qt::AlignRight);
    m_closing = strong(QStringLiteral("ledgerClosing"), 13);
    closing->addWidget(m_closing, 0, Qt::AlignRight);
    row->addLayout(totals, 1);
    row->addLayout(closing);
    return card;
}

// If the company profile or the account list fails to load, the error is shown and the fields keep
// their defaults. The list then falls to the "No charts found" page.
void GeneralLedgerScreen::loadInitializationDependencies() {
    try {
        DatabaseHelper& helper = DatabaseHelper::instance();
        m_company = company::settingsOf(helper.getCompanyProfile());
        m_allAccounts->setRows(helper.getAccountsForLedgerLookup());
    } catch (const std::exception& e) {
        showToastAlert(QStringLiteral("Initialization Failure: ") + errors::operatorText(e),
                       theme::kNoticeError);
    }
    // The loading flag is cleared even after a failure, so the panel never stays on its spinner.
    m_isLoadingAccounts = false;
    filterLeftPanelAccounts();
}

void GeneralLedgerScreen::filterLeftPanelAccounts() {
    // The search text is trimmed and lowercased before filtering, so "  Cash " filters as "cash".
    m_filteredAccounts->setFilterText(m_accountSearchController->text().trimmed().toLower());
    // Spinner while loading, the note when nothing matches, otherwise the list.
    m_accountBody->setCurrentIndex(m_isLoadingAccounts           ? kListSpinner
                                   : filteredAccountCount() == 0 ? kNoCharts
                                                                 : kList);
    // Filtering changes which rows are shown, so the picked account's row is selected again.
    highlightSelection();
}

sqlite::RowSet GeneralLedgerScreen::postings() const {
    return m_postingsModel->postings();
}

qsizetype GeneralLedgerScreen::postingCount() const {
    return m_postingsModel->postingCount();
}

int GeneralLedgerScreen::filteredAccountCount() const {
    return m_filteredAccounts->rowCount();
}

qint64 GeneralLedgerScreen::filteredAccountCode(int row) const {
    return m_filteredAccounts->rowAt(row).value(QStringLiteral("code")).toLongLong();
}

// Clears the selection, then selects the row holding the picked code, if one is picked and it
// passes the filter. An account that is filtered out leaves no row selected.
void GeneralLedgerScreen::highlightSelection() {
    m_accountList->clearSelection();
    for (int r = 0; m_selectedAccountCode && r < filteredAccountCount(); ++r)
        if (filteredAccountCode(r) == *m_selectedAccountCode)
            m_accountList->selectRow(r);
}

// The statement's figures come from sums and its postings' keys from one read at the load; the
// lines themselves are read in blocks as the table shows them (or whole, for the ledger book).
void GeneralLedgerScreen::fetchAndGenerateLedgerStatementReport(qint64 code) {
    // The code is recorded and highlighted before the read, so the list marks the new pick even if
    // the read fails.
    m_isFetchingStatement = true;
    m_selectedAccountCode = code;
    highlightSelection();
    m_statementBody->setCurrentIndex(kSpinner);
    try {
        sqlite::Database& db = DatabaseHelper::instance().database();
        // Only the days of both ends are passed; the time of day in m_fromDate and m_toDate is
        // dropped.
        const DayRange days = DayRange::ofDays(m_fromDate.date(), m_toDate.date());
        LedgerStatementPages statement =
            GeneralLedgerStore(db).statement(code, days, LedgerPostingsModel::kBlockRows);
        const LedgerFigures& figures = statement.figures;
        m_selectedAccountName = figures.accountName;
        m_periodOpeningBalance = figures.openingBalance;
        // The closing comes from the figures, over the whole range, not from the postings the
        // table has read.
        m_totals = {figures.debits, figures.credits, figures.closing()};
        // setPostings reads the first block, so a statement that cannot be read throws here and
        // falls to the catch.
        m_postingsModel->setPostings(std::move(statement.postings), m_company.moneyFormat());
    } catch (const std::exception& e) {
        // What was shown belongs to the account before: under the new code it would read (and
        // print) as this account's statement.
        m_selectedAccountName.clear();
        m_periodOpeningBalance = 0.0;
        m_totals = {};
        // An empty set of postings, so the table shows its no-postings page.
        m_postingsModel->setPostings(PagedRows(), m_company.moneyFormat());
        showToastAlert(QStringLiteral("Failed compiling dynamic data: ") + errors::operatorText(e),
                       theme::kNoticeError);
    }
    // showStatement runs on success and failure alike. After a failure it shows the new code with
    // no name and zero figures.
    m_isFetchingStatement = false;
    showStatement();
}

void GeneralLedgerScreen::showStatement() {
    m_accountName->setText(m_selectedAccountName);
    m_accountName->setToolTip(m_selectedAccountName);
    // With no account picked the code reads 0.
    m_accountCode->setText(QStringLiteral("ACCOUNT REFERENCE CODE: ") +
                           QString::number(m_selectedAccountCode.value_or(0)));
    m_opening->setText(QStringLiteral("PERIOD OPENING BALANCE: ") +
                       formatToAbsoluteAccountingBalance(m_periodOpeningBalance));
    m_postingsBody->setCurrentIndex(postingCount() == 0 ? 1 : 0);
    m_totalDebits->setText(QStringLiteral("Total Debits (Dr): ") +
                           ledger::amountText(m_company.moneyFormat(), m_totals.debits));
    m_totalCredits->setText(QStringLiteral("Total Credits (Cr): ") +
                            ledger::amountText(m_company.moneyFormat(), m_totals.credits));
    m_closing->setText(formatToAbsoluteAccountingBalance(m_totals.closing));
    m_statementBody->setCurrentIndex(kStatement);
}

QString GeneralLedgerScreen::formatToAbsoluteAccountingBalance(double value) const {
    return ledger::balanceText(m_company.moneyFormat(), value);
}

void GeneralLedgerScreen::showRange() {
    m_fromButton->setText(QStringLiteral("From: ") + ledger::dayText(m_fromDate.date()));
    m_toButton->setText(QStringLiteral("To: ") + ledger::dayText(m_toDate.date()));
}

// The picker allows days from 2000 to 2101 and opens on the current end's day.
void GeneralLedgerScreen::selectFilterDateRangePicker(bool isFrom) {
    const std::optional<QDate> day =
        DatePickerDialog::pick(this, DatePickRequest{.title = QStringLiteral("Select date"),
                                                     .first = QDate(2000, 1, 1),
                                                     .last = QDate(2101, 1, 1),
                                                     .initial = (isFrom ? m_fromDate : m_toDate).date()});
    if (!day)
        return;
    (isFrom ? m_fromDate : m_toDate) = QDateTime(*day, QTime(0, 0));
    showRange();
    // A changed range reloads the statement only when an account is already picked.
    if (m_selectedAccountCode)
        fetchAndGenerateLedgerStatementReport(*m_selectedAccountCode);
}

namespace {

// How long a book may take before its progress shows: a short one prints without a flash.
constexpr int kProgressAfterMs = 400;

// The ledger book's progress while it is laid out: a bar of its lines (busy while they are still
// being counted) with a way to stop it, shown once the book takes a moment, the window painting
// between its pages.
class BookProgress {
public:
    // The dialog is modal to its window and stays hidden until operator() decides to show it.
    explicit BookProgress(QWidget* over) : m_dialog(over) {
        m_dialog.setObjectName(QStringLiteral("ledgerBookProgress"));
        m_dialog.setWindowTitle(QStringLiteral("Ledger Book"));
        m_dialog.setLabelText(QStringLiteral("Preparing the ledger book..."));
        m_dialog.setCancelButtonText(QStringLiteral("Cancel"));
        m_dialog.setWindowModality(Qt::WindowModal);
        // With auto reset and close off, reaching the maximum neither resets nor hides the dialog.
        // It stays up until this object is destroyed.
        m_dialog.setAutoReset(false);
        m_dialog.setAutoClose(false);
        m_dialog.reset(); // else it shows itself on a timer of its own
        m_started.start();
    }

    // Called by the layout with lines done and the total. The dialog appears once 400 ms have
    // passed. A total of 0 gives the range 0 to 0, which Qt shows as a busy bar.
    void operator()(qsizetype lines, qsizetype of) {
        if (!m_dialog.isVisible() && m_started.elapsed() >= kProgressAfterMs)
            m_dialog.show();
        if (m_dialog.isVisible()) {
            m_dialog.setRange(0, int(of));
            m_dialog.setValue(int(of == 0 ? 0 : lines));
            // Processing events lets the window repaint and lets the Cancel button be pressed
            // between calls.
            QApplication::processEvents();
        }
        // A cancel throws out of the layout. printLedgerStatementDocument catches it as a warning,
        // not a failure.
        if (m_dialog.wasCanceled())
            throw LedgerBookCancelled();
    }

private:
    QProgressDialog m_dialog;
    QElapsedTimer m_started;
};

} // namespace

void GeneralLedgerScreen::printLedgerStatementDocument() {
    // Printing needs a picked account and a statement with at least one posting.
    if (!m_selectedAccountCode || postingCount() == 0) {
        showToastAlert(QStringLiteral("No transaction records available to print."), theme::kNoticeWarning);
        return;
    }
    try {
        // The book lists every posting of the range, read afresh as it is laid out (not those the
        // table has shown so far), with the figures of the same reading.
        StatementDocument book;
        {
            // The reader, the figures and the progress dialog live in this inner scope. The dialog
            // closes before the book is presented.
            sqlite::Database& db = DatabaseHelper::instance().database();
            const DayRange days = DayRange::ofDays(m_fromDate.date(), m_toDate.date());
            LedgerLineReader lines(db, *m_selectedAccountCode, days);
            // The figures are read again for this reading, not taken from m_totals, so the book's
            // totals match its lines.
            const LedgerFigures figures = GeneralLedgerStore(db).figures(*m_selectedAccountCode, days);
            BookProgress progress(this);
            book = ledger_book::layout(LedgerBookRequest{
                .accountName = figures.accountName,
                .accountCode = *m_selectedAccountCode,
                .from = m_fromDate.date(),
                .to = m_toDate.date(),
                .opening = figures.openingBalance,
                .source = [&lines](const LedgerPostingSink& each) { lines.forEach(each); },
                .progress = [&progress](qsizetype done, qsizetype of) { progress(done, of); },
                .currencySymbol = m_company.currencyMark});
        }
        // Reached only when the layout finished without a cancel or an error.
        ledger_book::present(book);
    } catch (const LedgerBookCancelled&) {
        showToastAlert(QStringLiteral("Print cancelled: the ledger book was not printed."),
                       theme::kNoticeWarning);
    } catch (const std::exception& e) {
        showToastAlert(QStringLiteral("Print failed: ") + errors::operatorText(e), theme::kNoticeError);
    }
}

// Every operation here runs to its end before the page can close, so a message always has its
// screen.
void GeneralLedgerScreen::showToastAlert(const QString& message, const QColor& background) {
    // The snack bar is shown over this screen in the given colour.
    SnackBar::showMessage(this, message, background);
}
