// The counter's sale and the wiring of its panes: loading, the customer and payment mode, the
// invoice date, SAVE, NEW and PRINT.
#include "presentation/billing/billing_screen.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "data/database_helper/posting_moments.h"
#include "domain/document_moment.h"
#include "domain/invoice_print_service.h"
#include "domain/posted_figures.h"
#include "platform/platform.h"
#include "presentation/billing/billing_cart_editor.h"
#include "presentation/billing/billing_catalogue_pane.h"
#include "presentation/billing/billing_invoice_pane.h"
#include "presentation/billing/billing_load.h"
#include "presentation/billing/catalogue_model.h"
#include "presentation/billing/customer_lookup_dialog.h"
#include "presentation/billing/profit_preview_dialog.h"
#include "presentation/billing/sale_invoice.h"
#include "presentation/widgets/cart_guard.h"
#include "presentation/widgets/counter_keys.h"
#include "presentation/widgets/date_picker_dialog.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/page_header.h"
#include "presentation/widgets/snack_bar.h"
#include "presentation/widgets/theme.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>

namespace {

// The walk-in cash account's code, the party that CASH mode and NEW fall back to.
constexpr qint64 kCashAccount = 1001;
constexpr qint64 kBankAccount = 1002; // the bank / UPI account

// True only for a set party that is neither the cash nor the bank account. For example, nullopt
// gives false, 1001 gives false, and any other code such as 2005 gives true.
bool isLinkedCustomer(std::optional<qint64> party) {
    return party && *party != kCashAccount && *party != kBankAccount;
}

} // namespace

// The panes are built before the header and the page layout. Connections and key wiring follow,
// since both need the pane widgets to exist.
BillingScreen::BillingScreen(QWidget* parent)
    : QWidget(parent), m_invoiceDate(platform::clock().now()), m_catalogue(new CatalogueModel(this)) {
    setObjectName(QStringLiteral("billingScreen"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(pageStyleSheet());
    QWidget* content = buildPanes();
    PageHeader* header = dashboardPageHeader(QStringLiteral("SALES INVOICE"));
    // The stacked body returned here is what setLoading flips between the spinner page and the
    // content page.
    m_body = layOutPage(this, header, content, QStringLiteral("billing"));
    connectPanes();
    wireKeys(header);
    // Focusing the screen itself lands the caret in the catalogue search.
    setFocusProxy(m_cataloguePane->searchField());

    // The first refresh runs before the load, so a load that throws still leaves the pane showing
    // the defaults: the placeholder voucher number, the no-customer label and CASH.
    refreshView();
    try {
        loadBillingScreenData();
    } catch (const std::exception& e) {
        // The operator sees the spinner only; the header still leads back to the dashboard.
        platform::log(QStringLiteral("Billing Screen Load Error: ") + errors::consoleText(e));
    }
}

QWidget* BillingScreen::buildPanes() {
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("billingContent"));
    auto* panes = new QHBoxLayout(content);
    // Close margins: the counter keeps its whole work room on a small screen's window.
    panes->setContentsMargins(12, 8, 12, 8);
    panes->setSpacing(12);
    // The catalogue pane and the cart editor share one catalogue model, so a reload through
    // setProducts reaches both.
    m_cataloguePane = new BillingCataloguePane(m_catalogue);
    m_cartEditor = new BillingCartEditor(m_catalogue);
    // The cart editor must know the invoice day before any line is added.
    m_cartEditor->setInvoiceDay(m_invoiceDate.date(), m_dayPicked);
    m_invoicePane = new BillingInvoicePane(m_cartEditor);
    // The stretch factors 2 and 3 give the catalogue two fifths of the width and the invoice three
    // fifths.
    panes->addWidget(m_cataloguePane, 2);
    panes->addWidget(m_invoicePane, 3);
    return content;
}

void BillingScreen::connectPanes() {
    // Both add paths pass through refusedOnStoredSale, so a frozen sale never gains a line from a
    // tap or a scan.
    connect(m_cataloguePane, &BillingCataloguePane::productTapped, this, [this](const QVariantMap& product) {
        if (!refusedOnStoredSale())
            m_cartEditor->showQuantityAndPriceCaptureDialog(product);
    });
    connect(m_cataloguePane, &BillingCataloguePane::productScanned, this, [this](const QVariantMap& product) {
        if (!refusedOnStoredSale())
            m_cartEditor->addOneScanned(product);
    });
    connect(m_cartEditor, &BillingCartEditor::nextProductWanted, m_cataloguePane,
            &BillingCataloguePane::readyForNextScan);
    connect(m_cartEditor, &BillingCartEditor::dialogClosed, this, &BillingScreen::focusSearch);
    // Every cart change recomputes the totals and the date lock through refreshView.
    connect(m_cartEditor, &BillingCartEditor::cartChanged, this, &BillingScreen::refreshView);
    connect(m_invoicePane, &BillingInvoicePane::customerClicked, this,
            &BillingScreen::openSearchableCustomerLookupModal);
    connect(m_invoicePane, &BillingInvoicePane::paymentModeChosen, this, &BillingScreen::choosePaymentMode);
    connect(m_invoicePane, &BillingInvoicePane::dateClicked, this, &BillingScreen::pickInvoiceDate);
    connect(m_invoicePane, &BillingInvoicePane::saveClicked, this,
            &BillingScreen::verifyAndExecuteSaleTransactionSecurityLoop);
    connect(m_invoicePane, &BillingInvoicePane::newClicked, this,
            &BillingScreen::handleManualClearAndNewSession);
    connect(m_invoicePane, &BillingInvoicePane::printClicked, this, &BillingScreen::printInvoice);
}

void BillingScreen::wireKeys(PageHeader* header) {
    QToolButton* back = header->backButton();
    counter_keys::tabChain({back, m_cataloguePane->searchField(), m_cataloguePane->list()});
    m_invoicePane->chainTabOrder(m_cataloguePane->list(), m_cartEditor->table());
    // A scan lands in the search from either list the keys may stand on.
    cart_guard::typingReaches(m_cataloguePane->list(), m_cataloguePane->searchField());
    cart_guard::typingReaches(m_cartEditor->table(), m_cataloguePane->searchField());
    // mayLeave is asked before the back key leaves the page. It refuses only while unsaved lines
    // exist.
    counter_keys::documentKeys(this, {.save = m_invoicePane->saveButton(),
                                      .next = m_invoicePane->newButton(),
                                      .print = m_invoicePane->printButton(),
                                      .back = back,
                                      .mayLeave = [this] { return !hasUnsavedLines(); }});
}

// A saved bill, or an empty cart, may be left or cleared without a prompt.
bool BillingScreen::hasUnsavedLines() const {
    return !m_isSaved && !m_cartEditor->lines().isEmpty();
}

void BillingScreen::focusSearch() {
    cart_guard::focusForScan(m_cataloguePane->searchField());
}

// Does nothing and returns false while no sale is posted. Once a sale is posted, it warns, moves
// focus back to the search and returns true.
bool BillingScreen::refusedOnStoredSale() {
    if (!m_posted)
        return false;
    SnackBar::showMessage(this, cart_guard::kStoredText, theme::kNoticeWarning);
    focusSearch();
    return true;
}

const QList<BillingCartLine>& BillingScreen::cart() const {
    return m_cartEditor->lines();
}

void BillingScreen::setLoading(bool loading) {
    m_isLoading = loading;
    // The flag and the visible page change together, so isLoading() always matches what is shown.
    m_body->setCurrentIndex(loading ? kSpinnerPage : kContentPage);
}

void BillingScreen::setInvoiceDate(const QDateTime& date, bool picked) {
    m_invoiceDate = date;
    m_dayPicked = picked;
    // Keeps the cart editor's day in step with the screen's own date.
    m_cartEditor->setInvoiceDay(date.date(), picked);
}

QDateTime BillingScreen::shownInvoiceDate() const {
    if (m_posted)
        return m_posted->moment;
    // Before SAVE, the day comes from moments::documentDay. It is given the held date, whether
    // that date was picked, and the clock's current time, and the result is shown at the start of
    // that day.
    return moments::documentDay(m_invoiceDate.date(), m_dayPicked, platform::clock().now()).startOfDay();
}

void BillingScreen::takeWalkInParty() {
    // The party, its label and the mode are all reset together. This keeps a cash party from ever
    // showing with a CREDIT or UPI chip.
    m_partyCode = kCashAccount;
    m_partyLabel = billing::kWalkInLabel;
    m_paymentMode = QStringLiteral("CASH");
}

// Raises the spinner first. If readBillingLoad throws, the lowering at the end never runs, so any
// caller that catches must call setLoading(false) itself.
void BillingScreen::loadBillingScreenData() {
    setLoading(true);
    BillingLoad load = readBillingLoad();
    // When no preview number came back, the previous number stays on display.
    if (load.nextNumber)
        m_voucherNumber = *load.nextNumber;
    m_catalogue->setProducts(std::move(load.products));
    m_customers = std::move(load.customers);
    m_bankLabel = load.bankLabel;
    // The reload after a sale leaves the posted party and mode on the frozen screen until NEW.
    if (!m_posted)
        takeWalkInParty();
    // The money format depends on the company settings, so both models take it only after
    // m_company is replaced.
    m_company = company::settingsOf(load.profile);
    m_catalogue->setMoneyFormat(moneyFormat());
    m_cartEditor->setMoneyFormat(moneyFormat());
    refreshView();
    setLoading(false);
}

money::Format BillingScreen::moneyFormat() const {
    return m_company.moneyFormat();
}

// A linear search for the first loaded customer row whose code equals the party code. With no
// party set, the result is none.
std::optional<QVariantMap> BillingScreen::chosenCustomer() const {
    if (!m_partyCode)
        return std::nullopt;
    for (const QVariantMap& customer : m_customers)
        if (customer.value(QStringLiteral("code")).toLongLong() == *m_partyCode)
            return customer;
    return std::nullopt;
}

TaxTreatment BillingScreen::taxTreatment() const {
    const std::optional<QVariantMap> customer = chosenCustomer();
    // With no customer row, an empty QVariant goes to saleIsInterState as the customer's state.
    const QVariant customerState = customer ? customer->value(QStringLiteral("state_region")) : QVariant();
    return {m_company.regime, billing::saleIsInterState(m_company.regime, m_company.state, customerState),
            m_company.places};
}

void BillingScreen::refreshView() {
    const QList<BillingCartLine>& cart = m_cartEditor->lines();
    // Frozen, the sale keeps its party and mode, and the figures are the stored sale's, whatever
    // the cart or a reload would total now.
    const bool frozen = m_posted.has_value();
    m_cartEditor->setFrozen(frozen);
    // The date is locked as soon as the cart holds any line, the same condition under which
    // pickInvoiceDate refuses.
    BillingInvoiceView view{.invoiceDate = shownInvoiceDate(),
                            .dateLocked = !cart.isEmpty(),
                            // Frozen, the number is the stored sale's, not the next one's.
                            .voucherNumber = frozen ? m_posted->number : m_voucherNumber,
                            .partyLabel = m_partyLabel,
                            .linkedCustomer = isLinkedCustomer(m_partyCode),
                            .frozen = frozen,
                            .paymentMode = m_paymentMode,
                            .showTax = frozen ? m_posted->taxEnabled : m_company.taxEnabled,
                            .saveEnabled = !m_isSaved && !m_isSaving,
                            .saved = m_isSaved,
                            .money = moneyFormat()};
    if (frozen) {
        // The stored taxes and total are split back into subtotal, tax and total at the company's
        // current number of decimal places.
        const posted::Figures stored =
            posted::figuresOf(m_posted->figures.taxes, m_posted->figures.total, m_company.places);
        view.totals.subtotal = stored.subtotal;
        view.totals.tax = stored.tax;
        view.totals.grandTotal = stored.total;
    } else {
        // Live totals come from the cart, the company's tax switch and the current customer's tax
        // treatment. Changing the customer can therefore move tax between the intra-state and
        // inter-state kinds.
        view.totals = billing::totalsOf(cart, m_company.taxEnabled, taxTreatment());
    }
    m_invoicePane->showView(view);
}

void BillingScreen::openSearchableCustomerLookupModal() {
    // A frozen sale keeps its party, so the lookup does not open.
    if (m_posted)
        return;
    auto* dialog = new CustomerLookupDialog(this, m_customers, moneyFormat());
    // The dialog is opened without blocking and deletes itself on close. Its signals drive the
    // screen after this method has returned.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &CustomerLookupDialog::customerPicked, this, [this](const QVariantMap& customer) {
        const qint64 code = customer.value(QStringLiteral("code")).toLongLong();
        m_partyCode = code;
        m_partyLabel = customer.value(QStringLiteral("name")).toString();
        // Picking the cash account selects CASH; any other code selects CREDIT. For example,
        // picking customer 2005 after a UPI choice switches the mode to CREDIT.
        m_paymentMode = code == kCashAccount ? QStringLiteral("CASH") : QStringLiteral("CREDIT");
        refreshView();
    });
    connect(dialog, &CustomerLookupDialog::cashAccountAssigned, this, [this] {
        takeWalkInParty();
        refreshView();
    });
    // Whatever was answered, the next scan lands in the search, never on the customer button.
    connect(dialog, &QDialog::finished, this, &BillingScreen::focusSearch);
    dialog->open();
}

// CASH resets the party to walk-in. UPI sets the bank party under the loaded bank label. CREDIT
// keeps whatever party is already set, so choosing CREDIT straight from CASH leaves the walk-in
// party in place.
void BillingScreen::choosePaymentMode(const QString& mode) {
    if (m_posted)
        return;
    // A chip acts only when it becomes selected; pressing the selected one changes nothing.
    if (mode != m_paymentMode) {
        m_paymentMode = mode;
        if (mode == QLatin1String("CASH")) {
            takeWalkInParty();
        } else if (mode == QLatin1String("UPI")) {
            m_partyCode = kBankAccount;
            m_partyLabel = m_bankLabel;
        }
    }
    // The view is refreshed even when the mode did not change. The chips are then redrawn from the
    // held mode and not from the button's own toggled state.
    refreshView();
}

void BillingScreen::pickInvoiceDate() {
    if (!m_cartEditor->lines().isEmpty()) {
        SnackBar::showMessage(
            this,
            QStringLiteral("Cannot change invoice date while items are in the cart tray. Clear the "
                           "cart to change dates."),
            theme::kAccentIndigo);
        return;
    }
    const std::optional<QDate> day = DatePickerDialog::pick(
        this, {.first = QDate(2000, 1, 1), .last = QDate(2101, 1, 1), .initial = m_invoiceDate.date()});
    if (day)
        setInvoiceDate(QDateTime(*day, QTime(0, 0)), true);
    refreshView();
    focusSearch();
}

// Clearing order matters: the cart is emptied and m_posted is reset before refreshView runs, so
// the refresh draws an unfrozen, empty bill dated by the clock.
void BillingScreen::handleManualClearAndNewSession() {
    // The same unsaved lines that keep Escape from leaving the page keep NEW from dropping them.
    if (!cart_guard::mayEmpty(this, hasUnsavedLines())) {
        focusSearch();
        return;
    }
    m_cartEditor->clear();
    takeWalkInParty();
    m_isSaved = false;
    m_posted.reset();
    // The day goes back to following the clock, with the picked flag cleared.
    setInvoiceDate(platform::clock().now(), false);
    refreshView();
    focusSearch();
    SnackBar::showMessage(this, QStringLiteral("Workspace unfrozen. Ready for new entry lines."),
                          theme::kNoticeInfo);
}

void BillingScreen::showEmptyCartWarning() {
    SnackBar::showMessage(this, QStringLiteral("Cannot process an empty cart document transaction."),
                          theme::kNoticeWarning);
}

SaleRequest BillingScreen::saleRequest() const {
    SaleRequest r;
    r.cart = m_cartEditor->lines();
    // The posting moment is worked out at the press of SAVE, from the held day and the picked
    // flag. Its time is therefore the time of saving, not the time the screen opened.
    r.moment =
        PostingMoments(DatabaseHelper::instance().database()).momentNow(m_invoiceDate.date(), m_dayPicked);
    r.partyCode = m_partyCode;
    r.partyLabel = m_partyLabel;
    r.paymentMode = m_paymentMode;
    r.taxEnabled = m_company.taxEnabled;
    // chosenCustomer gives no row for the cash or bank party, so such a sale carries no customer
    // details.
    r.customer = chosenCustomer();
    return r;
}

void BillingScreen::verifyAndExecuteSaleTransactionSecurityLoop() {
    // Locked at the press: a second click queued behind this one finds the flag and does nothing.
    if (m_isSaved || m_isSaving)
        return;
    if (m_cartEditor->lines().isEmpty()) {
        showEmptyCartWarning();
        // The bill's first step is a product.
        focusSearch();
        return;
    }
    m_isSaving = true;
    m_invoicePane->setSaveEnabled(false);
    setLoading(true);
    try {
        // m_posted is assigned only when commitSale returns. A throw leaves no posted sale and the
        // screen stays editable.
        m_posted = BillingStore(DatabaseHelper::instance().database()).commitSale(saleRequest());
    } catch (const std::exception& e) {
        m_isSaving = false;
        setLoading(false);
        refreshView();
        SnackBar::showMessage(this, QStringLiteral("Transaction execution error: ") + errors::operatorText(e),
                              theme::kNoticeError);
        return;
    }
    // The saved flag is raised before the reload. The reload then finds m_posted set and keeps the
    // posted party and mode.
    m_isSaved = true;
    // The number is copied before the reload, which replaces m_voucherNumber with the next
    // preview.
    const QString number = m_posted->number;
    QString printMode;
    try {
        loadBillingScreenData();
        printMode = m_company.printMode;
    } catch (const std::exception& e) {
        // The sale is stored: the operator must not read that it failed, nor post it again.
        m_isSaving = false;
        setLoading(false);
        refreshView();
        platform::log(QStringLiteral("Billing Screen Reload Error: ") + errors::consoleText(e));
        SnackBar::showMessage(this,
                              QStringLiteral("Invoice %1 was saved, but the screen could not reload: %2")
                                  .arg(number, errors::operatorText(e)),
                              theme::kNoticeWarning);
        return;
    }
    m_isSaving = false;
    setLoading(false);
    refreshView();
    // The next bill starts at the search (after NEW), never at a control that leaves the page; the
    // preview hands the focus back there when it closes.
    focusSearch();
    SnackBar::showMessage(this,
                          QStringLiteral("Invoice ") + number +
                              QStringLiteral(" saved and frozen! Click NEW for next transaction."),
                          theme::kNoticeSuccess);
    // Only the print mode "POS" skips the profit preview; any other value, including an empty one,
    // shows it.
    if (printMode != QLatin1String("POS"))
        showInvoicePreviewWithProfitModal(*m_posted);
}

void BillingScreen::showInvoicePreviewWithProfitModal(const PostedSale& sale) {
    // The preview receives the stored sale and the company's currency mark and decimal places.
    auto* dialog = new ProfitPreviewDialog(this, sale, m_company.currencyMark, m_company.places);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // A print from the preview refreshes the invoice pane.
    connect(dialog, &ProfitPreviewDialog::printed, this, &BillingScreen::refreshView);
    connect(dialog, &QDialog::finished, this, &BillingScreen::focusSearch);
    dialog->open();
}

void BillingScreen::printInvoice() {
    // PRINT needs both the saved flag and a posted sale, and it always prints the stored sale,
    // never the live cart.
    if (!m_isSaved || !m_posted) {
        SnackBar::showMessage(this,
                              QStringLiteral("Please SAVE the invoice before generating the print document."),
                              theme::kNoticeWarning);
        return;
    }
    // The service reports its own failures on the console.
    InvoicePrintService().printSalesInvoice(invoiceOf(*m_posted));
}
