// The return note screen: its state, the page composed of the pickers, the lines and the totals
// panels, the load, the account search and pick, the reference pick with each line's cap, the
// steppers, and the action area's posting, print and NEW RETURN.
#include "presentation/returns/return_note_screen.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "data/stores/posted_document_store.h"
#include "data/stores/return_notes_store.h"
#include "domain/posted_figures.h"
#include "domain/purchase_return_print_service.h"
#include "domain/sales_return_print_service.h"
#include "platform/platform.h"
#include "presentation/returns/return_lines_panel.h"
#include "presentation/returns/return_note_look.h"
#include "presentation/returns/return_pickers_panel.h"
#include "presentation/returns/return_totals_panel.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/page_keys.h"
#include "presentation/widgets/pane_row.h"
#include "presentation/widgets/snack_bar.h"
#include "presentation/widgets/theme.h"

#include <QAbstractButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cxxabi.h>
#include <typeinfo>

using returns::NoteKind;

namespace {

// A missing or non-numeric column turns into 0 through QVariant::toLongLong.
qint64 keyOf(const QVariantMap& row, const QString& column) {
    return row.value(column).toLongLong();
}

// C++ exceptions carry no stack; the console names the error's type instead.
QString typeNameOf(const std::exception& e) {
    int status = 0;
    // The buffer is allocated with malloc and must be released with free. A failed demangle sets a
    // nonzero status, and the raw name is used instead; free is then given null, which does
    // nothing. For example, "St13runtime_error" becomes "std::runtime_error".
    char* name = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
    const QString text = QString::fromLatin1(status == 0 && name ? name : typeid(e).name());
    std::free(name);
    return text;
}

} // namespace

ReturnNoteScreen::ReturnNoteScreen(const returns::NoteKindSpec& kind, QWidget* parent)
    : QWidget(parent), m_kind(kind) {
    // The page must be built first. Wiring connects the panels it creates, the load uses m_body
    // through setLoading, and PageKeys finds the three buttons by object name only once the totals
    // panel exists.
    buildPage();
    wirePanels();
    loadCoreReturnDirectoryData();
    PageKeys::attach(this, {.save = findChild<QAbstractButton*>(QStringLiteral("returnPostButton")),
                            .fresh = findChild<QAbstractButton*>(QStringLiteral("returnNewButton")),
                            .print = findChild<QAbstractButton*>(QStringLiteral("returnPrintButton"))});
}

ReturnNoteScreen::~ReturnNoteScreen() {
    // Cuts the lines panel's signals to this screen, so a quantity finished while the panel is
    // torn down does not call into a screen whose members are already gone.
    disconnect(m_lines, nullptr, this, nullptr);
}

void ReturnNoteScreen::buildPage() {
    setObjectName(m_kind.name + QStringLiteral("Screen"));
    setProperty("returnScreen", true);
    // WA_StyledBackground lets the returnScreen background rule paint this plain QWidget.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(returnNoteStyleSheet(m_kind.kind));
    PageHeader* header = dashboardPageHeader(m_kind.title);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("returnContent"));
    auto* page = new QVBoxLayout(content);
    page->setContentsMargins(14, 14, 14, 14);
    page->setSpacing(12);
    // The pickers beside the lines, and the totals bar across the foot of both: the pickers share
    // the width with the lines rather than the height with the lines and the totals, so each list
    // keeps its rows on a small laptop's window. On a window too narrow for the three columns the
    // pickers stand above the lines.
    m_pickers = new ReturnPickersPanel(m_kind);
    m_lines = new ReturnLinesPanel(m_kind);
    // The pickers and the lines get weights 6 and 5 in the row.
    auto* columns = new PaneRow(m_pickers, 6, m_lines, 5);
    columns->setObjectName(QStringLiteral("returnColumns"));
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(12);
    // Stretch 1 gives the columns the spare height, while the totals keep their natural height.
    page->addWidget(columns, 1);
    m_totals = new ReturnTotalsPanel(m_kind);
    page->addWidget(m_totals);
    // m_body holds the spinner and content pages that setLoading flips between.
    m_body = layOutPage(this, header, content, QStringLiteral("return"));
    // The focus the page is given lands in the search.
    setFocusProxy(m_pickers->focusProxy());
}

void ReturnNoteScreen::wirePanels() {
    // Each handler ends in showState or showTotals, so every signal leads to a redraw.
    connect(m_pickers, &ReturnPickersPanel::searchChanged, this, &ReturnNoteScreen::performAccountFiltering);
    connect(m_pickers, &ReturnPickersPanel::accountPicked, this, &ReturnNoteScreen::handleAccountSelection);
    connect(m_pickers, &ReturnPickersPanel::documentPicked, this,
            &ReturnNoteScreen::handleInvoiceSelectionAndPopulate);
    connect(m_lines, &ReturnLinesPanel::stepRequested, this, &ReturnNoteScreen::stepLine);
    connect(m_lines, &ReturnLinesPanel::quantityTyped, this, &ReturnNoteScreen::typeLineQuantity);
    connect(m_totals, &ReturnTotalsPanel::postRequested, this, &ReturnNoteScreen::commitReturnToLedger);
    connect(m_totals, &ReturnTotalsPanel::printRequested, this, &ReturnNoteScreen::printPostedNote);
    connect(m_totals, &ReturnTotalsPanel::newRequested, this, &ReturnNoteScreen::resetReturnScreen);
}

const QList<returns::ReturnLine>& ReturnNoteScreen::returnLines() const {
    return m_lines->lines();
}

returns::ReturnTotals ReturnNoteScreen::totals() const {
    // Once the note is posted and its stored figures were read back, those figures are shown.
    // Otherwise the totals are recomputed from the lines, using the current tax flag and the
    // picked account's treatment (an empty map when none is picked).
    if (m_isPosted && m_postedTotals)
        return *m_postedTotals;
    return returns::totalsOf(returnLines(), m_isTaxEnabled,
                             returns::treatmentOf(m_taxSettings, m_selectedAccount.value_or(QVariantMap())));
}

void ReturnNoteScreen::loadCoreReturnDirectoryData() {
    setLoading(true);
    try {
        DatabaseHelper& helper = DatabaseHelper::instance();
        const QList<QVariantMap> accounts = helper.getAllChartOfAccounts().toMaps();
        // The kind chooses which documents can be returned against: purchase invoices for debit
        // notes, sales invoices for credit notes.
        const QList<QVariantMap> documents = m_kind.kind == NoteKind::Debit
                                                 ? helper.getPurchaseInvoicesForReturns().toMaps()
                                                 : helper.getSalesInvoicesForReturns().toMaps();
        const std::optional<QVariantMap> profile = helper.getCompanyProfile();
        // Applied together, so a failed read leaves every list as it was.
        m_isTaxEnabled = returns::taxEnabledOf(profile);
        m_taxSettings = returns::noteTaxSettingsOf(profile);
        m_company = company::settingsOf(profile);
        m_pickers->setMoney(m_company.moneyFormat());
        m_lines->setMoney(m_company.moneyFormat());
        m_totals->setMoney(m_company.moneyFormat());
        m_referenceInvoices = documents;
        m_eligibleAccounts = returns::eligibleAccounts(m_kind, accounts);
        // The visible list starts again as the full eligible list.
        m_visibleAccounts = m_eligibleAccounts;
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("Return Bootstrap Exception: ") + errors::consoleText(e));
    }
    // The spinner goes off and the screen is redrawn after both success and failure.
    setLoading(false);
    showState();
}

void ReturnNoteScreen::performAccountFiltering() {
    const QString query = m_pickers->searchText();
    // The list is rebuilt from the eligible accounts every time, so filters never compound. Typing
    // "ab" and then deleting back to "a" shows every "a" match again.
    m_visibleAccounts.clear();
    for (const QVariantMap& account : std::as_const(m_eligibleAccounts))
        if (returns::matchesSearch(account, query))
            m_visibleAccounts.append(account);
    showState();
}

void ReturnNoteScreen::handleAccountSelection(const QVariantMap& account) {
    // Once the note is posted, picks are ignored until NEW RETURN.
    if (m_isPosted)
        return;
    m_selectedAccount = account;
    // A new account drops the earlier document and its lines, since that document was found under
    // the old account.
    m_selectedInvoice.reset();
    m_lines->setLines({});
    const returns::SettlementPick pick = returns::settlementOf(m_kind, account);
    m_paymentMode = pick.paymentMode;
    // The refund account is only replaced when the settlement names one; otherwise the last value
    // stays, 1001 at first.
    if (pick.refundAccount)
        m_refundAccountCode = *pick.refundAccount;
    // The account's documents are those whose party matches its code.
    m_accountInvoices = returns::documentsOf(m_referenceInvoices, keyOf(account, QStringLiteral("code")));
    showState();
    // On to the next step: the account's documents.
    m_pickers->focusDocuments();
}

void ReturnNoteScreen::handleInvoiceSelectionAndPopulate(const QVariantMap& document) {
    if (m_isPosted)
        return;
    setLoading(true);
    try {
        // The lines are fetched before anything is assigned, so a throwing fetch leaves the
        // earlier document and lines in place.
        QList<returns::ReturnLine> lines = returnableLinesOf(keyOf(document, QStringLiteral("id")));
        m_selectedInvoice = document;
        m_lines->setLines(std::move(lines));
        m_lines->setNotes(
            returns::notesAfterPick(returns::textOr(document, QStringLiteral("voucher_number"), QString())));
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("Error population line sets: ") + errors::consoleText(e));
        if (m_kind.logsStackOnPickFailure)
            platform::log(QStringLiteral("Stacktrace: ") + typeNameOf(e));
    }
    setLoading(false);
    showState();
    // On to the next step: the quantities of the lines, when the pick unpacked any.
    if (m_selectedInvoice && !returnLines().isEmpty())
        m_lines->focusLines();
}

QList<returns::ReturnLine> ReturnNoteScreen::returnableLinesOf(qint64 documentId) {
    DatabaseHelper& helper = DatabaseHelper::instance();
    const QList<QVariantMap> items = m_kind.kind == NoteKind::Debit
                                         ? helper.getPurchaseItemsForInvoice(documentId).toMaps()
                                         : helper.getSaleItemsForInvoice(documentId).toMaps();
    // A 60-dash rule separates each unpacking in the log.
    platform::log(QString(60, QLatin1Char('-')));
    platform::log(QStringLiteral("[UI Populate Debug] Unpacking Reference Invoice ID: #") +
                  QString::number(documentId));
    ReturnNotesStore store(helper.database());
    QList<returns::ReturnLine> lines;
    for (const QVariantMap& item : items) {
        // The same count the posting's guard refuses by, so the cap never lets through more.
        const int cap = store.returnableCap(documentId, keyOf(item, QStringLiteral("product_id")));
        // Lines with nothing left are dropped. For example, 5 bought and 5 returned gives cap 0
        // and no line; 3 returned gives cap 2.
        if (cap >= 1) {
            returns::ReturnLine line = returns::returnLineOf(item, cap);
            // Each line's unit is looked up by the line's own id.
            line.unit = store.unitOf(line.id);
            lines.append(line);
        }
    }
    return lines;
}

void ReturnNoteScreen::stepLine(int row, int delta) {
    if (m_isPosted)
        return;
    // The totals are redrawn only when step reports a change. A full showState isn't needed, since
    // no pick changed.
    if (m_lines->step(row, delta))
        showTotals();
}

void ReturnNoteScreen::typeLineQuantity(int row, int qty) {
    if (m_isPosted)
        return;
    // As with stepping, a typed quantity that the panel does not take leaves the totals as they
    // were.
    if (m_lines->setQuantity(row, qty))
        showTotals();
}

void ReturnNoteScreen::setLoading(bool loading) {
    m_isLoading = loading;
    // Keeps the flag and the visible page in step; isLoading() reads the flag.
    m_body->setCurrentIndex(loading ? kSpinnerPage : kContentPage);
}

void ReturnNoteScreen::showState() {
    const bool open = !m_isPosted;
    // Gives the picked row's key, or none, so each picker can mark its picked entry.
    const auto keyOfPicked = [](const std::optional<QVariantMap>& row, const QString& column) {
        return row ? std::optional<qint64>(keyOf(*row, column)) : std::nullopt;
    };
    m_pickers->showAccounts(m_visibleAccounts, keyOfPicked(m_selectedAccount, QStringLiteral("code")));
    // The documents list is filled only while an account is picked, so no previous account's
    // documents remain on show.
    m_pickers->showDocuments(m_selectedAccount.has_value(),
                             m_selectedAccount ? m_accountInvoices : QList<QVariantMap>(),
                             keyOfPicked(m_selectedInvoice, QStringLiteral("id")));
    m_lines->showDocumentPicked(m_selectedInvoice.has_value());
    m_lines->showParty(m_selectedAccount
                           ? returns::textOr(*m_selectedAccount, QStringLiteral("name"), QString())
                           : QString(),
                       m_paymentMode);
    // A posted note closes both input panels; NEW RETURN opens them again.
    m_pickers->setOpen(open);
    m_lines->setOpen(open);
    // The actions are told whether the screen is open and whether a document is picked.
    m_totals->showActions(open, m_selectedInvoice.has_value());
    showTotals();
}

void ReturnNoteScreen::showTotals() {
    m_totals->showTotals(totals(), m_isTaxEnabled);
}

void ReturnNoteScreen::notify(const QString& text, const QColor& colour) {
    // The message rises above the totals bar, never over its buttons.
    SnackBar::keepClearOfFoot(this, m_totals->height() + 28);
    SnackBar::showMessage(this, text, colour);
}

void ReturnNoteScreen::commitReturnToLedger() {
    // Ctrl+S leaves the focus where it is: a quantity still being typed counts as typed.
    m_lines->finishTyping();
    // Locked from its press to the end of the posting: a click queued meanwhile finds it so.
    if (m_isPosted || !m_totals->isPostEnabled() || !m_selectedInvoice)
        return;
    // An empty result means nothing is written: the amber notice appears and the screen stays as
    // it is.
    const QList<returns::ReturnLine> lines = returns::linesToReturn(returnLines());
    if (m_kind.logsLinesOnPosting)
        platform::log(QStringLiteral("This is active ") + returns::linesText(m_kind, lines));
    if (lines.isEmpty()) {
        notify(returns::kEmptyCartMessage, theme::kAmber);
        return;
    }
    // Posting is disabled and the spinner shown before the store call. Both are restored after
    // success or failure, and showState then applies the resulting state.
    m_totals->setPostEnabled(false);
    setLoading(true);
    try {
        // The profile is read again at posting rather than reusing m_taxSettings from the load, so
        // the posting follows the profile as it is now.
        const returns::NoteTaxSettings settings =
            returns::noteTaxSettingsOf(DatabaseHelper::instance().getCompanyProfile());
        const QVariantMap account = m_selectedAccount.value_or(QVariantMap());
        const returns::NotePosting posting = returns::notePostingOf(m_kind, lines, settings, account);
        const QString number = postNote(posting);
        // This is the reference's voucher number, or empty when it has none.
        const QString reference =
            returns::textOr(*m_selectedInvoice, QStringLiteral("voucher_number"), QString());
        // What PRINT prints, fixed now: a reprint on another day still shows the posting's moment.
        m_postedNote = returns::PostedNote{.number = number,
                                           .referenceNumber = reference,
                                           .postedAt = platform::clock().now(),
                                           .account = account,
                                           .paymentMode = m_paymentMode,
                                           .lines = lines,
                                           .taxEnabled = posting.taxEnabled,
                                           .interState = posting.interState};
        // The stored figures are read back. On failure this is nullopt, and totals() falls back to
        // computing from the lines.
        m_postedTotals = postedTotalsOf(number, settings.places);
        notify(m_kind.successMessage, theme::kAccentTeal);
        // The screen counts as posted only after postNote has returned; a throw skips this, and
        // the note can be tried again.
        m_isPosted = true;
        m_lines->setNotes(returns::notesAfterPosting(number, reference));
        // The reload refreshes the lists after the posting and turns the spinner off itself; the
        // later setLoading(false) repeats that harmlessly.
        loadCoreReturnDirectoryData();
    } catch (const std::exception& e) {
        notify(returns::kFailurePrefix + errors::operatorText(e), theme::kNoticeError);
    }
    m_totals->setPostEnabled(true);
    setLoading(false);
    showState();
}

QString ReturnNoteScreen::postNote(const returns::NotePosting& posting) {
    DatabaseHelper& helper = DatabaseHelper::instance();
    // This dereference relies on the caller's guard, which requires a picked document.
    const qint64 referenceId = m_selectedInvoice->value(QStringLiteral("id")).toLongLong();
    const QString notes = m_lines->notes().trimmed();
    std::optional<qint64> partyCode;
    if (m_selectedAccount)
        partyCode = m_selectedAccount->value(QStringLiteral("code")).toLongLong();
    // Debit posts a purchase return that takes stock out; credit posts a sales return that puts it
    // back. Each returns the note's number.
    if (m_kind.kind == NoteKind::Debit)
        return helper.executePurchaseReturnAndSubtractStock(referenceId, m_paymentMode, notes, posting.lines,
                                                            m_refundAccountCode, posting.grandTotal,
                                                            posting.taxTotal, partyCode, posting.split);
    return helper.executeSalesReturnAndAddStock(referenceId, m_paymentMode, notes, posting.lines,
                                                m_refundAccountCode, posting.grandTotal, posting.taxTotal,
                                                partyCode, posting.split);
}

// Static, since it needs only the database. A missing row and a failed read both end in nullopt.
std::optional<returns::ReturnTotals> ReturnNoteScreen::postedTotalsOf(const QString& number, int places) {
    try {
        if (const std::optional<QVariantMap> row =
                PostedDocumentStore(DatabaseHelper::instance().database()).postedDocument(number)) {
            const posted::Figures f = posted::figuresOf(*row, places);
            return returns::ReturnTotals{.subtotal = f.subtotal, .tax = f.tax, .grandTotal = f.total};
        }
    } catch (const std::exception& e) {
        // The note is posted; the totals then stay those it was posted from.
        platform::log(QStringLiteral("Return Read-Back Exception: ") + errors::consoleText(e));
    }
    return std::nullopt;
}

void ReturnNoteScreen::printPostedNote() {
    // Printing needs the note as fixed at posting, so PRINT does nothing before a posting.
    if (!m_selectedAccount || !m_selectedInvoice || !m_postedNote)
        return;
    try {
        if (m_kind.kind == NoteKind::Debit)
            PurchaseReturnPrintService().printPurchaseReturnVoucher(
                returns::purchaseReturnVoucherOf(*m_postedNote));
        else
            SalesReturnPrintService().printSalesReturnVoucher(returns::salesReturnVoucherOf(*m_postedNote));
    } catch (const std::exception& e) {
        // A print failure is only logged, under the kind's own line.
        platform::log(m_kind.printFailureLine + errors::consoleText(e));
    }
}

void ReturnNoteScreen::resetReturnScreen() {
    // The state is cleared first. The search is emptied before the filter runs, so every eligible
    // account is listed again, and the filter's showState redraws the screen as new.
    m_lines->setLines({});
    m_selectedInvoice.reset();
    m_selectedAccount.reset();
    m_accountInvoices.clear();
    m_postedNote.reset();
    m_postedTotals.reset();
    m_isPosted = false;
    m_lines->clearNotes();
    m_pickers->clearSearch();
    performAccountFiltering();
}
