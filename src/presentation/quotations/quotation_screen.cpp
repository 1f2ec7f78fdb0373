// The desk's state and wiring: the page composed of its panes, the load, the cart and its totals,
// the customer and the dates, loading a saved quotation for editing, the reset and the save.
#include "presentation/quotations/quotation_screen.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "data/stores/quotation_store.h"
#include "domain/document_moment.h"
#include "domain/money.h"
#include "platform/platform.h"
#include "presentation/quotations/customer_picker_dialog.h"
#include "presentation/quotations/quotation_cart_card.h"
#include "presentation/quotations/quotation_catalogue_pane.h"
#include "presentation/quotations/quotation_footer.h"
#include "presentation/quotations/quotation_header_card.h"
#include "presentation/quotations/quotation_line_dialog.h"
#include "presentation/quotations/quotation_lists.h"
#include "presentation/quotations/quotation_print.h"
#include "presentation/quotations/quotation_style.h"
#include "presentation/quotations/quotation_success_dialog.h"
#include "presentation/quotations/saved_quotations_pane.h"
#include "presentation/widgets/cart_guard.h"
#include "presentation/widgets/counter_keys.h"
#include "presentation/widgets/date_picker_dialog.h"
#include "presentation/widgets/glyphs.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/page_header.h"
#include "presentation/widgets/snack_bar.h"
#include "presentation/widgets/style_roles.h"
#include "presentation/widgets/theme.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

// The panes are made first, and the quote date and its validity are set before the page is built.
// Building comes before wiring, since the wiring connects the cancel chip the header makes. The
// first showWorkspace fills the page before the load, while the company settings still hold their
// defaults.
QuotationScreen::QuotationScreen(QWidget* parent)
    : QWidget(parent), m_catalogue(new QuotationCataloguePane), m_saved(new SavedQuotationsPane),
      m_headerCard(new QuotationHeaderCard), m_cartCard(new QuotationCartCard),
      m_footer(new QuotationFooter) {
    m_quoteDate = platform::clock().now();
    m_validUntil = quotations::validityFor(m_quoteDate);
    buildPage();
    wirePanels();
    showWorkspace();
    loadMasterAndHistoryData();
}

void QuotationScreen::buildPage() {
    setObjectName(QStringLiteral("quotationScreen"));
    setAttribute(Qt::WA_StyledBackground);
    // The desk's own style sheet is set on the screen, so its panes, cards and dialogs take it
    // from here.
    setStyleSheet(quotationStyleSheet());
    PageHeader* header = buildHeader();
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("quotationContent"));
    auto* columns = new QHBoxLayout(content);
    columns->setContentsMargins(16, 14, 16, 0);
    columns->setSpacing(14);
    columns->addLayout(buildLeftColumn(), 5);
    columns->addWidget(buildRightColumn(), 7);
    // layOutPage returns the stack whose spinner and content pages setBusy switches between.
    m_body = layOutPage(this, header, content, QStringLiteral("quotation"));
    wireKeys(header);
    // Focus given to the screen goes to the catalogue search.
    setFocusProxy(m_catalogue->searchField());
}

void QuotationScreen::wireKeys(PageHeader* header) {
    QToolButton* back = header->backButton();
    // Tab runs from the back button, through the cancel chip, the search and both lists, then the
    // header's controls and the cart, and ends at save.
    QList<QWidget*> order = {back, m_cancelEdit, m_catalogue->searchField(), m_catalogue->list(),
                             m_saved->list()};
    order << m_headerCard->controls();
    order << m_cartCard->list() << m_footer->saveButton();
    counter_keys::tabChain(order);
    // A scan lands in the search from any list the keys may stand on.
    for (QWidget* list : {static_cast<QWidget*>(m_catalogue->list()), static_cast<QWidget*>(m_saved->list()),
                          static_cast<QWidget*>(m_cartCard->list())})
        cart_guard::typingReaches(list, m_catalogue->searchField());
    // The document keys tie save and back to their buttons; mayLeave asks whether the workspace is
    // empty before back goes ahead.
    counter_keys::documentKeys(this, {.save = m_footer->saveButton(), .back = back, .mayLeave = [this] {
                                          return workspaceIsEmpty();
                                      }});
    // A new quotation, as NEW starts the next bill at the counter.
    counter_keys::pageShortcut(this, QKeySequence(Qt::CTRL | Qt::Key_N), [this] { startNewQuotation(); });
}

bool QuotationScreen::hasUnsavedLines() const {
    // A new quotation has unsaved lines as soon as it has any line.
    if (!m_editingId)
        return !m_cart.isEmpty();
    // An edited quotation loses only what changed since it was loaded, its lines taken out too.
    const auto same = [](const QuotationCartLine& a, const QuotationCartLine& b) {
        return a.productId == b.productId && a.name == b.name && a.quantityValue() == b.quantityValue() &&
               a.rate == b.rate && a.taxRate == b.taxRate && a.unit == b.unit;
    };
    // std::equal with both ends is false for lists of different lengths: three lines loaded and
    // one removed count as unsaved. The customer, dates and notes are not compared.
    return !std::equal(m_cart.cbegin(), m_cart.cend(), m_loadedCart.cbegin(), m_loadedCart.cend(), same);
}

void QuotationScreen::startNewQuotation() {
    // The workspace is reset only when the operator agrees, or when there is nothing unsaved to
    // lose; the search takes the focus either way.
    if (cart_guard::mayEmpty(this, hasUnsavedLines()))
        resetWorkspaceForm();
    focusSearch();
}

bool QuotationScreen::workspaceIsEmpty() const {
    // Stricter than hasUnsavedLines: any quotation being edited, any line, a linked customer or
    // typed notes keep it from being empty.
    return !m_editingId && m_cart.isEmpty() && m_partyCode.isNull() && m_headerCard->notes().isEmpty();
}

PageHeader* QuotationScreen::buildHeader() {
    PageHeader* header = dashboardPageHeader(QStringLiteral("QUOTATION DESK"));
    m_cancelEdit =
        header->addAction(QStringLiteral("cancelEditChip"), glyphIcon(Glyph::ArrowBack, theme::kWhite, 16),
                          QStringLiteral("Cancel Edit"));
    setStyleRole(m_cancelEdit, StyleRole::DangerChip);
    // The chip's own style sheet sets its red fill, white text and rounded shape on top of its
    // style role.
    m_cancelEdit->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                                               "border-radius: 14px; padding: 5px 14px; font-weight: 700; }")
                                    .arg(theme::kAccentRed.name()));
    return header;
}

QLayout* QuotationScreen::buildLeftColumn() {
    auto* left = new QVBoxLayout;
    left->setSpacing(12);
    // The saved quotations are a list worked in as much as the catalogue: the two share the column.
    left->addWidget(m_catalogue, 1);
    left->addWidget(m_saved, 1);
    return left;
}

QWidget* QuotationScreen::buildRightColumn() {
    auto* inner = new QWidget;
    inner->setObjectName(QStringLiteral("quotationWorkspaceInner"));
    auto* innerColumn = new QVBoxLayout(inner);
    innerColumn->setContentsMargins(0, 0, 4, 0);
    innerColumn->setSpacing(12);
    innerColumn->addWidget(m_headerCard);
    innerColumn->addWidget(m_cartCard);
    innerColumn->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("quotationWorkspace"));
    scroll->setWidget(inner);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The workspace scrolls to the control Tab reaches; it is no stop of its own.
    scroll->setFocusPolicy(Qt::NoFocus);

    auto* right = new QWidget;
    right->setObjectName(QStringLiteral("quotationRightColumn"));
    auto* rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    rightColumn->setSpacing(0);
    rightColumn->addWidget(scroll, 1);
    // The footer sits outside the scroll area, so the totals and save button stay in view however
    // far the workspace scrolls.
    rightColumn->addWidget(m_footer);
    return right;
}

void QuotationScreen::wirePanels() {
    // Cancel Edit drops the edit at once, whatever was changed.
    connect(m_cancelEdit, &QPushButton::clicked, this, &QuotationScreen::resetWorkspaceForm);
    connect(m_catalogue, &QuotationCataloguePane::productPicked, this,
            &QuotationScreen::showItemCaptureDialog);
    connect(m_catalogue, &QuotationCataloguePane::productScanned, this, &QuotationScreen::addScanned);
    connect(m_cartCard, &QuotationCartCard::lineOpened, this, &QuotationScreen::openCartLine);
    // A saved quotation replaces the workspace; lines not saved go only with the operator's word.
    connect(m_saved, &SavedQuotationsPane::quotationPicked, this, [this](const QVariantMap& quotation) {
        if (cart_guard::mayEmpty(this, hasUnsavedLines()))
            loadQuoteForEditing(quotation);
    });
    connect(m_headerCard, &QuotationHeaderCard::customerClicked, this,
            &QuotationScreen::showCustomerSelectionModal);
    connect(m_headerCard, &QuotationHeaderCard::quoteDateClicked, this, &QuotationScreen::pickQuoteDate);
    connect(m_headerCard, &QuotationHeaderCard::validUntilClicked, this, &QuotationScreen::pickValidity);
    connect(m_cartCard, &QuotationCartCard::removeRequested, this, &QuotationScreen::removeLine);
    connect(m_footer, &QuotationFooter::saveClicked, this, &QuotationScreen::processSaveOrUpdateQuotation);
}

const sqlite::RowSet& QuotationScreen::allProducts() const {
    return m_catalogue->allProducts();
}

const sqlite::RowSet& QuotationScreen::shownProducts() const {
    return m_catalogue->shownProducts();
}

const sqlite::RowSet& QuotationScreen::savedQuotations() const {
    return m_saved->quotations();
}

void QuotationScreen::setBusy(bool busy) {
    // The flag is kept and the page swapped: the spinner covers the content while busy.
    m_isBusy = busy;
    m_body->setCurrentIndex(busy ? kSpinnerPage : kContentPage);
}

void QuotationScreen::loadMasterAndHistoryData() {
    // All four reads share one try, and none is applied until all of them have succeeded. A
    // failure is logged, the spinner is dropped, and the earlier products, customers and money
    // forms stay as they were.
    DatabaseHelper& helper = DatabaseHelper::instance();
    sqlite::RowSet products, accounts, saved;
    std::optional<QVariantMap> profile;
    try {
        products = helper.getAllProducts();
        accounts = helper.getAllChartOfAccounts();
        profile = helper.getCompanyProfile();
        saved = QuotationStore(helper.database()).savedQuotations();
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("❌ Failure initializing quotation states: ") + errors::consoleText(e));
        setBusy(false);
        return;
    }
    m_company = company::settingsOf(profile);
    // Every pane takes the money form before the products and quotations arrive, so their first
    // drawing is already in the company's form.
    const money::Format format = m_company.moneyFormat();
    m_catalogue->setMoney(format);
    m_saved->setMoney(format);
    m_cartCard->setMoney(format);
    m_footer->setMoney(format);
    m_catalogue->setProducts(products);
    m_customers =
        rowsWhere(accounts, [](const sqlite::RowView& row) { return quotations::isCustomerAccount(row); });
    m_saved->setQuotations(saved);
    // Shown again because the company's regime, which the footer's mode depends on, may have
    // changed.
    showWorkspace();
    setBusy(false);
}

void QuotationScreen::showItemCaptureDialog(const QVariantMap& product) {
    // The dialog deletes itself on close; its accepted entry goes through addFromCatalogue, and
    // the search takes the focus back whatever the answer.
    auto* dialog =
        new QuotationLineDialog(this, quotations::lineDefaultsOf(product), m_company.moneyFormat());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QuotationLineDialog::entryAccepted, this, &QuotationScreen::addFromCatalogue);
    connect(dialog, &QDialog::finished, this, &QuotationScreen::focusSearch);
    dialog->open();
}

void QuotationScreen::addScanned(const QVariantMap& product) {
    const quotations::LineDefaults defaults = quotations::lineDefaultsOf(product);
    const auto same = std::find_if(m_cart.cbegin(), m_cart.cend(), [&](const QuotationCartLine& l) {
        return l.productId == defaults.productId;
    });
    if (same != m_cart.cend()) {
        // A product already in the cart gains one at its current rate; its quantity is rounded to
        // a whole number first, so 2.4 becomes 2 and then 3.
        addFromCatalogue(defaults, {qint64(std::llround(same->quantityValue())) + 1, same->rate});
        return;
    }
    // A product with no price cannot be quoted at it: the operator types a rate.
    if (defaults.rate <= 0.0) {
        showItemCaptureDialog(product);
        return;
    }
    // A priced product not yet in the cart joins as one unit at its default rate, with no dialog.
    addFromCatalogue(defaults, {1, defaults.rate});
}

void QuotationScreen::openCartLine(int row) {
    // A row outside the cart is ignored.
    if (row < 0 || row >= m_cart.size())
        return;
    const QuotationCartLine& line = m_cart.at(row);
    // The line's own rate, tax and unit become the dialog's defaults, so reopening it keeps them
    // rather than the catalogue's.
    const quotations::LineDefaults defaults{line.productId, line.name, line.rate, line.taxRate, line.unit};
    auto* dialog = new QuotationLineDialog(this, defaults, m_company.moneyFormat(),
                                           quotations::quantityText(line.quantity));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Routed to addLine rather than addFromCatalogue, so changing a cart line does not ready the
    // search for the next scan.
    connect(dialog, &QuotationLineDialog::entryAccepted, this, &QuotationScreen::addLine);
    dialog->open();
}

void QuotationScreen::addFromCatalogue(const quotations::LineDefaults& defaults,
                                       const quotations::LineEntry& entry) {
    addLine(defaults, entry);
    m_catalogue->readyForNextScan();
}

void QuotationScreen::addLine(const quotations::LineDefaults& d, const quotations::LineEntry& entry) {
    // One line per product: picking it again replaces its quantity and rate, nothing else.
    auto same = std::find_if(m_cart.begin(), m_cart.end(),
                             [&](const QuotationCartLine& l) { return l.productId == d.productId; });
    if (same != m_cart.end()) {
        // The name, tax and unit stay as they were when the line was first added.
        same->quantity = entry.quantity;
        same->rate = entry.rate;
    } else {
        m_cart.append(
            QuotationCartLine{d.productId, d.name, entry.quantity, entry.rate, d.taxPercent, d.unit});
    }
    // Every change to the cart recomputes the totals, which also shows the cart again.
    calculateQuoteTotals();
}

void QuotationScreen::removeLine(int row) {
    if (row < 0 || row >= m_cart.size())
        return;
    // Delete on the last line hands the keys back to the search.
    const bool fromTheKeys = window()->focusWidget() == m_cartCard->list();
    m_cart.removeAt(row);
    calculateQuoteTotals();
    if (m_cart.isEmpty() && fromTheKeys)
        m_catalogue->readyForNextScan();
}

void QuotationScreen::focusSearch() {
    cart_guard::focusForScan(m_catalogue->searchField());
}

void QuotationScreen::calculateQuoteTotals() {
    // The totals follow the company's tax regime and places and are kept in members so showCart
    // can pass them to the footer.
    const quotations::QuoteTotals t = quotations::totalsOf(m_cart, m_company.regime, m_company.places);
    m_subtotal = t.subtotal;
    m_taxTotal = t.tax;
    m_grandTotal = t.grand;
    showCart();
}

void QuotationScreen::showCustomerSelectionModal() {
    auto* dialog = new CustomerPickerDialog(this, m_customers);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &CustomerPickerDialog::customerPicked, this, [this](const QVariantMap& account) {
        // The account's code is what a save needs; its name is only shown, on the customer tile.
        m_partyCode = account.value(QStringLiteral("code"));
        m_partyLabel = account.value(QStringLiteral("name")).toString();
        showWorkspace();
    });
    // Whatever was answered, the next scan lands in the search, never on the customer tile.
    connect(dialog, &QDialog::finished, this, &QuotationScreen::focusSearch);
    dialog->open();
}

void QuotationScreen::pickQuoteDate() {
    // The quote date may run from kFirstQuoteDay to today, starting at the current quote date.
    const std::optional<QDate> day =
        DatePickerDialog::pick(this, {QStringLiteral("Quote Date"), kFirstQuoteDay,
                                      platform::clock().now().date(), m_quoteDate.date()});
    if (!day)
        return;
    // A new quote date moves the validity with it, also one set by hand.
    m_quoteDate = day->startOfDay();
    // Marked as picked so the save keeps this day even after midnight.
    m_quoteDayPicked = true;
    m_validUntil = quotations::validityFor(m_quoteDate);
    showWorkspace();
    focusSearch();
}

void QuotationScreen::pickValidity() {
    // Validity cannot start before the quote date; a later change of quote date sets it again from
    // validityFor.
    const std::optional<QDate> day = DatePickerDialog::pick(
        this, {QStringLiteral("Valid Until"), m_quoteDate.date(), kLastValidityDay, m_validUntil.date()});
    if (!day)
        return;
    m_validUntil = day->startOfDay();
    showWorkspace();
    focusSearch();
}

void QuotationScreen::loadQuoteForEditing(const QVariantMap& quotation) {
    // Busy before the read; a failed read leaves the workspace as it was and only drops the
    // spinner.
    setBusy(true);
    const qint64 id = quotation.value(QStringLiteral("id")).toLongLong();
    sqlite::RowSet items;
    try {
        items = QuotationStore(DatabaseHelper::instance().database()).quotationItems(id);
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("❌ Loading edit target collapsed: ") + errors::consoleText(e));
        setBusy(false);
        return;
    }
    const QDateTime now = platform::clock().now();
    m_editingId = id;
    m_partyCode = quotation.value(QStringLiteral("party_code"));
    const QVariant partyName = quotation.value(QStringLiteral("party_name"));
    // A quotation with no stored party name gets a generic label, but its party code is still
    // linked.
    m_partyLabel = partyName.isNull() ? QStringLiteral("Linked Customer Account") : partyName.toString();
    // readStoredDate is given the current time to fall back on when a stored date cannot be used.
    m_quoteDate = quotations::readStoredDate(quotation.value(QStringLiteral("voucher_date")), now);
    // A loaded quotation keeps its stored date when saved again, even across midnight.
    m_quoteDayPicked = true;
    m_validUntil = quotations::readStoredDate(quotation.value(QStringLiteral("valid_until")), now);
    const QVariant narration = quotation.value(QStringLiteral("narration"));
    m_headerCard->setNotes(narration.isNull() ? QString() : narration.toString());
    m_cart = cartLinesOf(items);
    // The copy is the baseline hasUnsavedLines compares the cart with.
    m_loadedCart = m_cart;
    // The totals come from the lines, not from what was stored with the quotation.
    calculateQuoteTotals();
    showWorkspace();
    setBusy(false);
}

void QuotationScreen::resetWorkspaceForm() {
    // Every piece of desk state goes back to a new quotation: no edit, no customer, today's date
    // with its validity, no notes and no lines.
    m_editingId.reset();
    m_partyCode = QVariant();
    m_partyLabel = kNoPartyLabel;
    m_quoteDate = platform::clock().now();
    m_quoteDayPicked = false;
    m_validUntil = quotations::validityFor(m_quoteDate);
    m_headerCard->clearNotes();
    m_cart.clear();
    m_loadedCart.clear();
    calculateQuoteTotals();
    showWorkspace();
}

void QuotationScreen::showWorkspace() {
    // Pushes the whole desk state to the panes: the chip appears only while editing, the saved
    // list tints the edited row and the footer shows its mode for the regime.
    const bool editing = m_editingId.has_value();
    m_cancelEdit->setVisible(editing);
    m_saved->setEditingId(m_editingId);
    m_headerCard->present(m_partyLabel, m_quoteDate.date(), m_validUntil.date());
    m_footer->showMode(m_company.regime, editing);
    showCart();
}

void QuotationScreen::showCart() {
    m_cartCard->showLines(m_cart);
    m_footer->showTotals(m_subtotal, m_taxTotal, m_grandTotal);
}

void QuotationScreen::processSaveOrUpdateQuotation() {
    // The customer is checked before the lines; each refusal puts the focus where the correction
    // is made.
    if (m_partyCode.isNull()) {
        SnackBar::showMessage(this, QStringLiteral("⚠️ Please link a customer account code first."),
                              theme::kNoticeWarning);
        m_headerCard->customerTile()->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (m_cart.isEmpty()) {
        SnackBar::showMessage(this, QStringLiteral("⚠️ Cannot issue an empty quotation document."),
                              theme::kNoticeWarning);
        m_catalogue->searchField()->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A quote left open across midnight is dated by the new day, its validity moving with it.
    const QDate quoteDay =
        moments::documentDay(m_quoteDate.date(), m_quoteDayPicked, platform::clock().now());
    if (quoteDay != m_quoteDate.date()) {
        m_quoteDate = quoteDay.startOfDay();
        m_validUntil = quotations::validityFor(m_quoteDate);
    }
    setBusy(true);
    try {
        QuotationDraft draft;
        draft.editingId = m_editingId;
        draft.partyCode = m_partyCode;
        draft.quoteDate = m_quoteDate.date();
        draft.validUntil = m_validUntil.date();
        draft.notes = m_headerCard->notes();
        draft.taxRegime = m_company.regime;
        draft.lines = m_cart;
        // The store gives back the saved number and the totals as stored, which the copy below
        // uses.
        const SavedQuotationRef ref = QuotationStore(DatabaseHelper::instance().database()).save(draft);
        // Taken before the reset, so the dialog and the document show the quotation as saved.
        const SavedQuotation saved = savedCopy(draft, ref);
        resetWorkspaceForm();
        // Reloading brings the new or updated quotation into the saved list, and also drops the
        // busy spinner.
        loadMasterAndHistoryData();
        // The next quotation starts at the search; the dialog hands the focus back there.
        m_catalogue->searchField()->setFocus(Qt::OtherFocusReason);
        // Shown last, after the workspace is already cleared for the next quotation.
        showSuccessPrintModal(saved);
    } catch (const std::exception& e) {
        // The console alone hears of it; the workspace still holds the quotation for another try.
        platform::log(QStringLiteral("❌ Save routine collapsed: ") + errors::consoleText(e));
        setBusy(false);
    }
}

SavedQuotation QuotationScreen::savedCopy(const QuotationDraft& draft, const SavedQuotationRef& ref) const {
    // The totals and number come from the store's reference, not from the screen; the customer's
    // label comes from the screen, and the notes are trimmed.
    SavedQuotation saved;
    saved.lines = draft.lines;
    saved.partyCode = m_partyCode;
    saved.partyLabel = m_partyLabel;
    saved.notes = draft.notes.trimmed();
    saved.number = ref.number;
    saved.subtotal = ref.subtotal;
    saved.taxTotal = ref.tax;
    saved.grandTotal = ref.grand;
    saved.quoteDate = m_quoteDate;
    saved.validUntil = m_validUntil;
    return saved;
}

void QuotationScreen::showSuccessPrintModal(const SavedQuotation& quotation) {
    auto* dialog = new QuotationSuccessDialog(this, quotation, m_company.moneyFormat());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The quotation is captured by value so the queued print still has it after the dialog is
    // deleted.
    connect(dialog, &QuotationSuccessDialog::printRequested, this, [this](const SavedQuotation& q) {
        // The print starts once the dialog has gone; nothing waits for it.
        QTimer::singleShot(0, this, [this, q] { printQuotation(q, m_company.regime, m_customers); });
    });
    dialog->open();
}
