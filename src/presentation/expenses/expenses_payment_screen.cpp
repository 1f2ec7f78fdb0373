// The expense booking screen: its load, the create and view modes, the date picker and the
// posting through the data store.
#include "presentation/expenses/expenses_payment_screen.h"

#include "domain/money.h"

#include "base/errors.h"
#include "data/books/books.h"
#include "data/database_helper.h"
#include "data/database_helper/posting_moments.h"
#include "data/stores/expenses_store.h"
#include "domain/document_moment.h"
#include "domain/money.h"
#include "domain/voucher_rules.h"
#include "platform/platform.h"
#include "presentation/expenses/expense_voucher_card.h"
#include "presentation/widgets/date_picker_dialog.h"
#include "presentation/widgets/dense_field.h"
#include "presentation/widgets/drop_down.h"
#include "presentation/widgets/form_field.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/page_keys.h"
#include "presentation/widgets/page_scroll_area.h"
#include "presentation/widgets/snack_bar.h"
#include "presentation/widgets/theme.h"
#include "presentation/widgets/voucher_chrome.h"
#include "presentation/widgets/voucher_tiles.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

namespace {

// The accounts an expense may be booked to: those under "EXPENSES" but the cost of goods sold.
sqlite::RowSet expenseHeadsOf(const sqlite::RowSet& accounts) {
    // The result keeps the source's columns. Each matching row is copied by slicing the flat cell
    // list at row index × column count: with 4 columns, row 3 takes cells 12 to 15.
    sqlite::RowSet heads(accounts.columns());
    for (const sqlite::RowView row : accounts) {
        if (row.value("parent_header").toString() == books::parent_headers::kExpenses &&
            row.value("code").toLongLong() != books::accounts::kCostOfGoodsSold)
            heads.appendRow(
                accounts.cells().mid(row.index() * accounts.columnCount(), accounts.columnCount()));
    }
    return heads;
}

// Gives no code for an empty list, so callers can leave their current selection untouched.
std::optional<qint64> firstCode(const sqlite::RowSet& rows) {
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first().value("code").toLongLong();
}

// A null cell gives no code. Any other cell is converted with toLongLong.
std::optional<qint64> codeOf(const QVariant& cell) {
    return cell.isNull() ? std::nullopt : std::optional<qint64>(cell.toLongLong());
}

} // namespace

// The voucher date starts at the platform clock's current time.
ExpensesPaymentScreen::ExpensesPaymentScreen(QWidget* parent)
    : QWidget(parent), m_voucherDate(platform::clock().now()) {
    setObjectName(QStringLiteral("expensesScreen"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(voucherStyleSheet());

    // Tiles are built from each history row when the model maps it. A null number or narration
    // falls back to fixed text, and the amount uses the company's current money format at mapping
    // time.
    m_historyModel = new VoucherTileModel(
        [this](const sqlite::RowView& row) {
            const QVariant number = row.value("voucher_number");
            const QVariant narration = row.value("narration");
            return VoucherTile{
                .title = number.isNull() ? QStringLiteral("EXP-XXXX") : number.toString(),
                .subtitle = narration.isNull() ? QStringLiteral("Overhead charge.") : narration.toString(),
                .amount = vouchers::money(moneyFormat(), row.value("total_amount")),
                .note = vouchers::datePart(row.value("voucher_date")),
            };
        },
        this);
    auto* newButton = new QPushButton(QStringLiteral("RECORD NEW OVERHEAD EXPENSE"));
    newButton->setObjectName(QStringLiteral("expenseNewButton"));
    newButton->setCursor(Qt::PointingHandCursor);
    connect(newButton, &QPushButton::clicked, this,
            &ExpensesPaymentScreen::activateNewVoucherCreationWorkspace);
    m_historyPane = new VoucherListPane(
        QStringLiteral("expenseHistory"), QStringLiteral("HISTORICAL DAYBOOK ENTRIES"),
        QStringLiteral("No cash expense payments recorded yet."), m_historyModel, newButton);
    connect(m_historyPane, &VoucherListPane::rowOpened, this,
            &ExpensesPaymentScreen::drillDownToVoucherDetailsView);

    m_card = new ExpenseVoucherCard;
    // Activating the date field opens the calendar; the handler itself ignores it outside create
    // mode.
    openOnActivation(m_card->dateField(), [this] { selectWorkspaceVoucherCalendarDate(); });
    // The card's choices only record the code; nothing is redrawn until the next showState.
    connect(m_card, &ExpenseVoucherCard::categoryChosen, this,
            [this](qint64 code) { m_selectedExpenseCode = code; });
    connect(m_card, &ExpenseVoucherCard::paymentChosen, this,
            [this](qint64 code) { m_selectedPaymentCode = code; });
    connect(m_card->postButton(), &QPushButton::clicked, this,
            &ExpensesPaymentScreen::commitExpenseTransactionToLedger);

    // layOutPage returns the stack whose spinner and content pages setBusy switches between.
    m_body =
        layOutPage(this, dashboardPageHeader(QStringLiteral("EXPENSE / PETTY CASH")),
                   // On a short window the form scrolls down rather than pushing the window
                   // past the screen.
                   voucherPanes(QStringLiteral("expensesContent"), m_historyPane, new PageScrollArea(m_card)),
                   QStringLiteral("expenses"));
    // Focusing the screen hands focus to the amount field.
    setFocusProxy(m_card->amountField());

    // Draws the card once in create mode with its default preview number before the load replaces
    // the values and redraws it.
    showState();
    bootstrapExpensesManagementEngine();
    // The buttons are found by the object names the card and this constructor gave them.
    PageKeys::attach(this, {.save = findChild<QAbstractButton*>(QStringLiteral("expensePostButton")),
                            .fresh = findChild<QAbstractButton*>(QStringLiteral("expenseNewButton")),
                            .first = m_card->amountField()});
}

const sqlite::RowSet& ExpensesPaymentScreen::expenseHistory() const {
    return m_historyModel->rows();
}

void ExpensesPaymentScreen::setBusy(bool busy) {
    // For example, busy with 0 history rows shows the spinner; busy with 5 rows keeps the content
    // page visible.
    m_isLoading = busy;
    // The spinner covers the page only while there is no history to show.
    m_body->setCurrentIndex(busy && m_historyModel->rowCount() == 0 ? kSpinnerPage : kContentPage);
}

// Every read lands in a local before any member is assigned, so a throw part-way leaves the
// previous lists, history and settings as they were.
void ExpensesPaymentScreen::bootstrapExpensesManagementEngine() {
    setBusy(true);
    try {
        DatabaseHelper& helper = DatabaseHelper::instance();
        const sqlite::RowSet accounts = helper.getAllChartOfAccounts();
        sqlite::RowSet payers = helper.getCashAndBankAccounts();
        const company::Settings settings = company::settingsOf(helper.getCompanyProfile());
        sqlite::Database& db = helper.database();
        sqlite::RowSet history = ExpensesStore(db).expenseHistory();
        // The preview number changes only when the sequence yields a next number.
        if (const std::optional<QString> next = books::peekNumber(db, books::sequences::kExpenses))
            m_voucherNumberPreview = *next;

        m_historyModel->setRows(std::move(history));
        m_paymentAccounts = std::move(payers);
        m_expenseHeads = expenseHeadsOf(accounts);
        m_company = settings;
        m_card->setMoneyPlaces(m_company.places);
        // Selections that already exist are kept across reloads; only missing ones fall back to
        // the first entry of their list.
        if (!m_selectedPaymentCode)
            m_selectedPaymentCode = firstCode(m_paymentAccounts);
        if (!m_selectedExpenseCode)
            m_selectedExpenseCode = firstCode(m_expenseHeads);
    } catch (const std::exception& e) {
        // The failure is only logged: the page still leaves the busy state and shows whatever it
        // held before.
        platform::log(QStringLiteral("Expense Engine Initialization failure: ") + errors::consoleText(e));
    }
    setBusy(false);
    showState();
}

// Pushes the whole screen state into the card and the history pane. View mode reads the selected
// voucher, which drillDownToVoucherDetailsView sets before it leaves create mode.
void ExpensesPaymentScreen::showState() {
    const QString tag =
        m_isCreateMode ? QStringLiteral("PREVIEW: ") + m_voucherNumberPreview
                       : QStringLiteral("SAVED: ") +
                             m_selectedHistoryVoucher->value(QStringLiteral("voucher_number")).toString();
    m_card->showMode(m_isCreateMode, tag);
    // This overrides the enable that showMode just set, so the button also stays off while a
    // posting runs.
    m_card->postButton()->setEnabled(m_isCreateMode && !m_isPosting);
    m_card->showAccounts(m_expenseHeads, m_selectedExpenseCode, m_paymentAccounts, m_selectedPaymentCode,
                         moneyFormat(), m_isCreateMode);
    m_card->dateField()->setText(m_voucherDate.date().toString(QStringLiteral("dd-MM-yyyy")));
    // The tile with the selected voucher's id is highlighted. No selection, or a null id,
    // highlights none.
    m_historyModel->setHighlightedId(m_selectedHistoryVoucher
                                         ? codeOf(m_selectedHistoryVoucher->value(QStringLiteral("id")))
                                         : std::nullopt);
    m_historyPane->showRowsOrEmpty();
}

// Clears the form back to a fresh voucher. The payer and head are reset only when their lists are
// non-empty; otherwise the previous codes stay.
void ExpensesPaymentScreen::activateNewVoucherCreationWorkspace() {
    m_selectedHistoryVoucher.reset();
    m_isCreateMode = true;
    m_voucherDate = platform::clock().now();
    m_dayPicked = false;
    m_card->amountField()->setText(QString());
    m_card->amountField()->clearError();
    m_card->descriptionField()->setText(QString());
    if (const std::optional<qint64> payer = firstCode(m_paymentAccounts))
        m_selectedPaymentCode = payer;
    if (const std::optional<qint64> head = firstCode(m_expenseHeads))
        m_selectedExpenseCode = head;
    showState();
}

void ExpensesPaymentScreen::drillDownToVoucherDetailsView(int row) {
    // Rows outside the model are ignored, so a stale or negative index changes nothing.
    if (row < 0 || row >= m_historyModel->rowCount())
        return;
    const QVariantMap voucher = m_historyModel->rows().toMap(row);
    m_selectedHistoryVoucher = voucher;
    m_isCreateMode = false;
    const QVariant total = voucher.value(QStringLiteral("total_amount"));
    // A null total is shown as zero, formatted with the company's places and mark.
    m_card->amountField()->setText(total.isNull() ? money::real(0.0, m_company.moneyFormat())
                                                  : money::real(total.toDouble(), m_company.moneyFormat()));
    m_card->amountField()->clearError();
    m_card->descriptionField()->setText(voucher.value(QStringLiteral("narration")).toString());
    // A null code leaves the selection empty, and view mode then shows a blank box.
    m_selectedExpenseCode = codeOf(voucher.value(QStringLiteral("expense_code")));
    m_selectedPaymentCode = codeOf(voucher.value(QStringLiteral("asset_code")));
    const QDateTime stored =
        QDateTime::fromString(voucher.value(QStringLiteral("voucher_date")).toString(), Qt::ISODateWithMs);
    // A stored date that does not parse as ISO with milliseconds falls back to the current time.
    m_voucherDate = stored.isValid() ? stored : platform::clock().now();
    showState();
}

void ExpensesPaymentScreen::selectWorkspaceVoucherCalendarDate() {
    // Saved vouchers keep their date, so the picker opens only in create mode.
    if (!m_isCreateMode)
        return;
    const std::optional<QDate> day = DatePickerDialog::pick(this, {.title = QStringLiteral("Expense Date"),
                                                                   .first = QDate(2024, 1, 1),
                                                                   .last = QDate(2035, 1, 1),
                                                                   .initial = m_voucherDate.date()});
    // A cancelled picker gives no day and leaves the date untouched.
    if (!day)
        return;
    // setDate keeps the existing time of day, and the flag marks the day as chosen for momentNow
    // at saving.
    m_voucherDate.setDate(*day);
    m_dayPicked = true;
    showState();
}

void ExpensesPaymentScreen::commitExpenseTransactionToLedger() {
    // One posting at a time: a second press queued behind the first is dropped.
    if (m_isPosting || !m_isCreateMode)
        return;
    // A failed amount check returns before anything is locked or shown busy.
    if (!m_card->amountField()->validate())
        return;
    // The flag and the disabled button are set before the store is touched, so presses queued
    // meanwhile hit the guard above.
    m_isPosting = true;
    m_card->postButton()->setEnabled(false);
    setBusy(true);
    try {
        const std::optional<double> amount =
            vouchers::positiveAmount(m_card->amountField()->text(), m_company.places);
        // Checks are ordered amount, then expense head, then paying account; the first failure is
        // the one the operator sees.
        if (!amount)
            throw Refusal(QStringLiteral("Enter a clean positive numeric balance value."));
        if (!m_selectedExpenseCode)
            throw Refusal(vouchers::kNoExpenseHead);
        if (!m_selectedPaymentCode)
            throw Refusal(vouchers::kNoPaymentAccount);
        // momentNow receives the voucher's day and whether it was picked, and its result is
        // written in the stored text form.
        const QString date = moments::storedText(PostingMoments(DatabaseHelper::instance().database())
                                                     .momentNow(m_voucherDate.date(), m_dayPicked));
        // The store's call returns the number given to the new voucher, which the notice repeats.
        const QString number = DatabaseHelper::instance().executeExpensePayment(
            *m_selectedExpenseCode, m_card->descriptionField()->text().trimmed(), *m_selectedPaymentCode,
            *amount, date);
        SnackBar::showMessage(this,
                              QStringLiteral("Voucher ") + number +
                                  QStringLiteral(" successfully authorized and recorded!"),
                              theme::kAccentTeal);
        // Resetting before reloading sets the default codes first, and the reload keeps them while
        // fetching the new history and the next preview number.
        activateNewVoucherCreationWorkspace();
        bootstrapExpensesManagementEngine();
    } catch (const std::exception& e) {
        // Any std::exception is logged in console form and shown to the operator in operator form.
        platform::log(QStringLiteral("Ledger execution error: ") + errors::consoleText(e));
        SnackBar::showMessage(this, QStringLiteral("Ledger execution error: ") + errors::operatorText(e),
                              theme::kNoticeError);
    }
    // Runs after success and failure alike; posting is reopened only through the deferred step.
    setBusy(false);
    reopenPostingLater();
}

void ExpensesPaymentScreen::reopenPostingLater() {
    // A zero-delay shot runs after the events already queued, so clicks queued during the posting
    // still see m_isPosting and are dropped. The button then reopens only in create mode.
    QTimer::singleShot(0, this, [this] {
        m_isPosting = false;
        m_card->postButton()->setEnabled(m_isCreateMode);
    });
}
