// The settlement screen's page and its wiring: the load, the party picker, FETCH BILLS, + ADD ROW,
// allocate full, the totals and SAVE's state, the save and the past voucher's slip.
#include "presentation/settlement/settlement_screen.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "data/stores/settlement_store.h"
#include "domain/money.h"
#include "domain/number_readers.h"
#include "platform/platform.h"
#include "presentation/settlement/allocation_grid_delegate.h"
#include "presentation/settlement/allocation_grid_model.h"
#include "presentation/settlement/party_picker_dialog.h"
#include "presentation/settlement/settlement_entry_panel.h"
#include "presentation/settlement/settlement_history_panel.h"
#include "presentation/settlement/settlement_slip_dialog.h"
#include "presentation/settlement/settlement_style.h"
#include "presentation/widgets/dense_field.h"
#include "presentation/widgets/drop_down.h"
#include "presentation/widgets/keyboard.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/page_header.h"
#include "presentation/widgets/page_keys.h"
#include "presentation/widgets/snack_bar.h"
#include "presentation/widgets/theme.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>

namespace {

// Each call wraps the shared database in a fresh store, so no store outlives one load, fetch, save
// or slip.
SettlementStore settlementStore() {
    return SettlementStore(DatabaseHelper::instance().database());
}

const QString kSplitMismatch = QStringLiteral("The split total must match the Target Paid Amount exactly.");
const QString kPostingFault = QStringLiteral("Voucher sequence encountered an execution fault.");

} // namespace

// The party name starts as the kind's prompt, the text the party button shows until a party is
// chosen.
SettlementScreen::SettlementScreen(const SettlementScreenKind& kind, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_selectedPartyName(kind.partyPrompt),
      m_grid(new AllocationGridModel(kind.kind, this)) {
    setObjectName(kind.name + QStringLiteral("Screen"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(settlementStyleSheet());

    m_header = dashboardPageHeader(kind.trail);
    m_history = new SettlementHistoryPanel(kind);
    m_entry = new SettlementEntryPanel(kind, m_grid);
    // The history takes three parts of the width and the entry pane seven.
    QWidget* content = sideBySidePanes(QStringLiteral("settlementContent"), m_history, 3, m_entry, 7);
    m_body = layOutPage(this, m_header, content, QStringLiteral("settlement"));

    connect(m_entry->partyButton(), &QPushButton::clicked, this,
            &SettlementScreen::openSearchablePartyDialog);
    // Only the operator's pick changes the account here; the refill in loadCoreDependencies sets
    // the index in code, which activated does not report.
    connect(m_entry->paymentMode(), &QComboBox::activated, this, [this](int index) {
        m_selectedPaymentAccountCode = m_entry->paymentMode()->itemData(index).toLongLong();
    });
    // Each edit of the amount recomputes the remaining pool, the totals and SAVE's state.
    connect(m_entry->amount(), &DenseField::edited, this, &SettlementScreen::refreshTotals);
    connect(m_entry->fetchButton(), &QPushButton::clicked, this, &SettlementScreen::fetchUnsettledInvoices);
    connect(m_entry->addRowButton(), &QPushButton::clicked, this,
            &SettlementScreen::addNewBlankManualBillRow);
    connect(m_entry->saveButton(), &QPushButton::clicked, this, &SettlementScreen::submitItemizedAllocation);
    connect(m_grid, &AllocationGridModel::allocationsChanged, this, &SettlementScreen::refreshTotals);
    // A keyboard pick on the full column and a double click on the allocate column both fill that
    // row from the typed amount; the delegate can ask for the same.
    keyboard::onPick(m_entry->gridView(), [this](const QModelIndex& index) {
        if (index.column() == AllocationGridModel::FullColumn)
            allocateFullAmount(index.row());
    });
    connect(m_entry->gridView(), &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.column() == AllocationGridModel::AllocateColumn)
            allocateFullAmount(index.row());
    });
    connect(m_entry->gridDelegate(), &AllocationGridDelegate::allocateFullRequested, this,
            &SettlementScreen::allocateFullAmount);
    connect(m_history, &SettlementHistoryPanel::voucherPicked, this,
            &SettlementScreen::showPastVoucherArchivedDetailsPopup);

    // The date field starts at today's day in ISO form; refreshTotals runs before the load so the
    // buttons start disabled with no party chosen.
    m_entry->voucherDate()->setText(today());
    refreshTotals();
    loadCoreDependencies();
    // A voucher starts at its party, the page's first and after SAVE the next one's.
    setFocusProxy(m_entry->partyButton());
    PageKeys::attach(this, {.save = m_entry->saveButton(), .first = m_entry->partyButton()});
}

void SettlementScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // SAVE sits at the foot of the window: messages float above it.
    SnackBar::keepClearOfFoot(this, m_entry->saveButton()->sizeHint().height() + 40);
}

QString SettlementScreen::today() const {
    return platform::clock().now().date().toString(Qt::ISODate);
}

// While the load runs the spinner page shows; on any failure the method returns with m_isLoading
// still true and nothing below applied.
void SettlementScreen::loadCoreDependencies() {
    m_isLoading = true;
    m_body->setCurrentIndex(kSpinnerPage);
    sqlite::RowSet accounts, cashAndBank, past;
    std::optional<QVariantMap> profile;
    try {
        DatabaseHelper& helper = DatabaseHelper::instance();
        accounts = helper.getAllChartOfAccounts();
        cashAndBank = helper.getCashAndBankAccounts();
        profile = helper.getCompanyProfile();
        past = settlementStore().pastVouchers(m_kind.kind);
    } catch (const std::exception& e) {
        // Nothing on the page says so; the spinner stays and the header still leads back.
        platform::log(QStringLiteral("Settlement Load Error: ") + errors::consoleText(e));
        return;
    }
    // Keeps only the accounts whose account_type is the kind's party type, copying every column,
    // so the picker sees customers on receipts and suppliers on payments.
    m_partyAccounts = sqlite::RowSet(accounts.columns());
    for (qsizetype i = 0; i < accounts.size(); ++i) {
        if (accounts.value(i, "account_type").toString() != m_kind.partyType)
            continue;
        QVariantList cells;
        for (qsizetype c = 0; c < accounts.columnCount(); ++c)
            cells << accounts.cell(i, c);
        m_partyAccounts.appendRow(cells);
    }
    m_cashAndBankAccounts = cashAndBank;
    // The first cash or bank account becomes the default only when none is chosen yet, so a reload
    // after SAVE keeps the operator's account.
    if (!m_cashAndBankAccounts.isEmpty() && !m_selectedPaymentAccountCode)
        m_selectedPaymentAccountCode = m_cashAndBankAccounts.value(0, "code").toLongLong();
    m_company = company::settingsOf(profile);
    DropDown* mode = m_entry->paymentMode();
    mode->clear();
    for (qsizetype i = 0; i < m_cashAndBankAccounts.size(); ++i)
        mode->addItem(m_cashAndBankAccounts.value(i, "name").toString(),
                      m_cashAndBankAccounts.value(i, "code"));
    // The drop-down is refilled first, then pointed at the chosen account's code.
    if (m_selectedPaymentAccountCode)
        mode->setCurrentIndex(mode->findData(*m_selectedPaymentAccountCode));
    // The entry pane and the grid both get the company's currency mark and decimal places, which
    // the amount and the totals are read and written in.
    m_entry->setCurrency(m_company.currencyMark, m_company.places);
    m_grid->setCurrency(m_company.currencyMark, m_company.places);
    m_history->setVouchers(std::move(past), m_company.moneyFormat());
    m_isLoading = false;
    m_body->setCurrentIndex(kContentPage);
    refreshTotals();
}

void SettlementScreen::openSearchablePartyDialog() {
    auto* picker =
        new PartyPickerDialog(this, m_kind, m_partyAccounts, m_company.currencyMark, m_company.places);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(picker, &PartyPickerDialog::partyPicked, this, &SettlementScreen::chooseParty);
    picker->open();
}

void SettlementScreen::chooseParty(const QVariantMap& party) {
    // Even the same party again starts the grid afresh.
    m_selectedPartyCode = party.value(QStringLiteral("code")).toLongLong();
    m_selectedPartyName = party.value(QStringLiteral("name")).toString();
    m_entry->showPartyName(m_selectedPartyName);
    m_grid->clearRows();
    m_isGridActive = false;
    refreshTotals();
}

void SettlementScreen::fetchUnsettledInvoices() {
    // Without a party this does nothing; refreshTotals also keeps the fetch and add-row buttons
    // disabled then.
    if (!m_selectedPartyCode)
        return;
    sqlite::RowSet bills;
    try {
        bills = settlementStore().openBills(*m_selectedPartyCode, m_company.places);
    } catch (const std::exception& e) {
        // A failed fetch leaves the grid and its state as they were; only the console hears of it.
        platform::log(QStringLiteral("Settlement Fetch Error: ") + errors::consoleText(e));
        return;
    }
    // The fetched bills go to the grid and make it active, which SAVE needs.
    m_grid->setFetchedBills(bills);
    m_isGridActive = true;
    refreshTotals();
}

void SettlementScreen::addNewBlankManualBillRow() {
    if (!m_selectedPartyCode)
        return;
    // A hand-added row carries today's day.
    m_grid->appendManualRow(today());
    m_isGridActive = true;
    refreshTotals();
}

void SettlementScreen::allocateFullAmount(int row) {
    // The grid fills the row against the amount typed at the top, read in minor units.
    m_grid->allocateFull(row, topLevelTotalPaymentAmount());
}

qint64 SettlementScreen::topLevelTotalPaymentAmount() const {
    // Reads the amount field at the company's decimal places; the pool, SAVE's state and allocate
    // full all start from this figure.
    return settlement::typedMinor(m_entry->amount()->text(), m_company.places);
}

qint64 SettlementScreen::unallocatedRemainingPool() const {
    return m_grid->remainingPoolMinor(topLevelTotalPaymentAmount());
}

void SettlementScreen::refreshTotals() {
    const qint64 pool = unallocatedRemainingPool();
    const qint64 sum = m_grid->signedSumMinor();
    // Allocated shows the sum's size without its sign, so a sum of -2500 is passed as 2500, while
    // remaining shows the pool as it is and counts as settled only at zero.
    m_entry->showTotals(m_company.currencyMark +
                            settlement::minorText(sum < 0 ? -sum : sum, m_company.places),
                        m_company.currencyMark + settlement::minorText(pool, m_company.places), pool == 0);
    m_entry->showGrid(m_isGridActive, m_grid->rowCount());
    const bool chosen = m_selectedPartyCode.has_value();
    // Fetch and add row need a party and no save in progress.
    m_entry->fetchButton()->setEnabled(chosen && !m_isSaving);
    m_entry->addRowButton()->setEnabled(chosen && !m_isSaving);
    // SAVE needs an active grid, a positive amount, a pool of exactly zero and no save running;
    // the hint shows the shortfall text only once the grid is active and the amount positive, and
    // is hidden otherwise.
    const bool ready = m_isGridActive && topLevelTotalPaymentAmount() > 0;
    m_entry->saveButton()->setEnabled(ready && pool == 0 && !m_isSaving);
    m_entry->showSaveHint(
        ready ? settlement::splitShortfallText(pool, m_company.places, m_company.currencyMark) : QString());
}

void SettlementScreen::submitItemizedAllocation() {
    if (m_isSaving)
        return;
    // An editor still open holds the last keystrokes; the check reads the model.
    m_entry->gridView()->setCurrentIndex({});
    // A grid that fails its own check stops the save before anything is posted.
    if (!m_grid->validate())
        return;
    // The pool is checked again here as well as in SAVE's state; a non-zero pool shows the
    // mismatch message and posts nothing.
    if (unallocatedRemainingPool() != 0) {
        SnackBar::showMessage(this, kSplitMismatch, theme::kNoticeError);
        return;
    }
    // The amount posted is the field read as a decimal, 0.0 when it does not read; the voucher
    // date is the clock's date and time down to milliseconds.
    settlement::PostingInput input{
        .kind = m_kind.kind,
        .partyCode = m_selectedPartyCode,
        .cashOrBankCode = m_selectedPaymentAccountCode,
        .amount = numread::readDecimal(m_entry->amount()->text()).value.value_or(0.0),
        .narration = m_entry->narration()->text(),
        .voucherDate = platform::clock().now().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")),
        .rows = m_grid->postingRows()};
    // Locked from the press until the posting ends: a second press or a queued click posts nothing.
    m_isSaving = true;
    // This refresh disables fetch, add row and SAVE for the length of the posting.
    refreshTotals();
    try {
        settlementStore().postSettlement(input);
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("Settlement Posting Error: ") + errors::consoleText(e));
        // On failure the lock is lifted and the buttons come back, with the grid and form kept as
        // typed so the operator can press again.
        m_isSaving = false;
        refreshTotals();
        // A refusal says what to do (a bill settled since the fetch names the bill), and a full
        // disk that nothing was kept; any other storage error's text stays on the console.
        const auto* refusal = dynamic_cast<const Refusal*>(&e);
        SnackBar::showMessage(this, refusal ? kPostingFault + QLatin1Char(' ') + refusal->message()
                                    : errors::isDiskFull(e)
                                        ? kPostingFault + QLatin1Char(' ') + errors::kDiskFullText
                                        : kPostingFault);
        return;
    }
    // On success the form is cleared while the lock still holds, the lock is lifted, then the
    // reload refreshes the accounts and the past vouchers, the new voucher among them.
    SnackBar::showMessage(this, m_kind.savedMessage, theme::kNoticeSuccess);
    resetAfterSave();
    m_isSaving = false;
    loadCoreDependencies();
}

void SettlementScreen::resetAfterSave() {
    m_entry->narration()->setText(QString());
    // The amount is reset to zero written at the company's decimal places; the payment account is
    // kept.
    m_entry->amount()->setText(money::figure(0.0, m_company.places));
    // Clearing the party leaves fetch and add row disabled until the next pick.
    m_selectedPartyCode.reset();
    m_selectedPartyName = m_kind.partyPrompt;
    m_entry->showPartyName(m_selectedPartyName);
    m_grid->clearRows();
    m_isGridActive = false;
    refreshTotals();
}

void SettlementScreen::showPastVoucherArchivedDetailsPopup(const QVariantMap& voucher) {
    sqlite::RowSet knockOffs;
    try {
        // The slip's bill lines are read by the voucher's id; a failed read logs and opens no
        // slip.
        knockOffs = settlementStore().knockOffsOf(voucher.value(QStringLiteral("id")).toLongLong());
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("Settlement Slip Error: ") + errors::consoleText(e));
        return;
    }
    auto* slip = new SettlementSlipDialog(this, m_kind, voucher, std::move(knockOffs), m_company.currencyMark,
                                          m_company.places);
    // The slip deletes itself on close, so the screen keeps no pointer to it.
    slip->setAttribute(Qt::WA_DeleteOnClose);
    slip->open();
}
