// The purchase entry page: the load and its failure page, the catalogue and cart wiring, the
// supplier side and the dates, and the bill: SAVE with its refusals, the posting and the lock on
// SAVE, NEW, and PRINT of the copy taken when the bill was posted.
#include "presentation/purchase/purchase_screen.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "data/database_helper/posting_moments.h"
#include "data/stores/purchase_store.h"
#include "domain/document_moment.h"
#include "domain/money.h"
#include "domain/purchase_print_service.h"
#include "platform/platform.h"
#include "presentation/purchase/purchase_cart_model.h"
#include "presentation/purchase/purchase_cart_panel.h"
#include "presentation/purchase/purchase_catalog_model.h"
#include "presentation/purchase/purchase_catalog_pane.h"
#include "presentation/purchase/purchase_entry_load.h"
#include "presentation/purchase/purchase_failure_page.h"
#include "presentation/purchase/purchase_quantity_dialog.h"
#include "presentation/purchase/purchase_style.h"
#include "presentation/purchase/supplier_picker_dialog.h"
#include "presentation/widgets/app_utils.h"
#include "presentation/widgets/cart_guard.h"
#include "presentation/widgets/counter_keys.h"
#include "presentation/widgets/date_picker_dialog.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/page_header.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

namespace {

// Index in the stacked body where the failure page is inserted. showLoadFailure selects it, and
// the next load moves away to the spinner page and then the content page.
constexpr int kFailurePage = 2;

// A key missing from the row and a key holding null both give `fallback`. Any other value is read
// as text.
QString textOr(const QVariantMap& row, const QString& key, const QString& fallback = QString()) {
    const QVariant v = row.value(key);
    return !v.isValid() || v.isNull() ? fallback : v.toString();
}

} // namespace

// The load runs synchronously inside the constructor, so the screen is either filled or on its
// failure page by the time it is returned.
PurchaseScreen::PurchaseScreen(QWidget* parent)
    : QWidget(parent), m_catalog(new PurchaseCatalogPane), m_cart(new PurchaseCartPanel),
      m_failure(new PurchaseFailurePage) {
    // buildPage must come first: wireKeys reads m_header's back button, and the load switches
    // m_body's pages.
    buildPage();
    wirePanels();
    wireKeys();
    // Both days start at the same instant with neither marked picked, so shownDate keeps them on
    // the clock until the operator chooses a day.
    m_voucherDate = platform::clock().now();
    m_billDate = m_voucherDate;
    // This first refresh shows the empty cart and the "Loading..." number placeholder before the
    // load replaces them.
    refresh();
    loadPurchaseScreenDependencies();
}

void PurchaseScreen::buildPage() {
    setObjectName(QStringLiteral("purchaseScreen"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(purchaseStyleSheet());
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("purchaseContent"));
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* divider = new QFrame;
    divider->setObjectName(QStringLiteral("purchaseDivider"));
    divider->setFixedWidth(1);
    // Stretch 2 and 3 split the spare width two fifths to three fifths. With 1000 px left beside
    // the divider, that is 400 px of catalogue and 600 px of cart.
    row->addWidget(m_catalog, 2);
    row->addWidget(divider);
    row->addWidget(m_cart, 3);
    m_header = dashboardPageHeader(QStringLiteral("PURCHASE ENTRY"));
    m_body = layOutPage(this, m_header, content, QStringLiteral("purchase"));
    // The failure page is inserted at the fixed index that showLoadFailure selects.
    m_body->insertWidget(kFailurePage, m_failure);
}

void PurchaseScreen::wirePanels() {
    // RETRY reruns the whole load, spinner first.
    connect(m_failure, &PurchaseFailurePage::retryClicked, this,
            &PurchaseScreen::loadPurchaseScreenDependencies);
    connect(m_catalog->searchBox(), &QLineEdit::textChanged, this,
            &PurchaseScreen::onProductSearchFilterChanged);
    connect(m_catalog, &PurchaseCatalogPane::productTapped, this, &PurchaseScreen::addItemToPurchaseCart);
    connect(m_catalog, &PurchaseCatalogPane::productScanned, this, &PurchaseScreen::addScanned);
    connect(m_cart, &PurchaseCartPanel::lineOpened, this, &PurchaseScreen::editCartLine);
    connect(m_cart, &PurchaseCartPanel::removeRequested, this, &PurchaseScreen::removeCartLine);
    connect(m_cart, &PurchaseCartPanel::stepRequested, this, &PurchaseScreen::stepCartLine);
    connect(m_cart, &PurchaseCartPanel::modeChosen, this, &PurchaseScreen::chooseMode);
    connect(m_cart, &PurchaseCartPanel::cardClicked, this, &PurchaseScreen::tapSupplierCard);
    connect(m_cart, &PurchaseCartPanel::voucherDateRequested, this, [this] { selectDatePicker(true); });
    connect(m_cart, &PurchaseCartPanel::billDateRequested, this, [this] { selectDatePicker(false); });
    connect(m_cart, &PurchaseCartPanel::saveClicked, this, &PurchaseScreen::submitWholesalePurchase);
    connect(m_cart, &PurchaseCartPanel::newClicked, this,
            &PurchaseScreen::handleManualClearAndNewPurchaseSession);
    connect(m_cart, &PurchaseCartPanel::printClicked, this, &PurchaseScreen::printPurchaseBill);
    // Focus given to the screen is passed to the search box, so scanner input arriving after the
    // page is shown lands there.
    setFocusProxy(m_catalog->searchBox());
}

void PurchaseScreen::wireKeys() {
    QToolButton* back = m_header->backButton();
    // Tab runs from the way back, through the search and the catalogue list, and then on to the
    // cart's controls in the order the panel returns them.
    QList<QWidget*> order = {back, m_catalog->searchBox(), m_catalog->list()};
    order << m_cart->controls();
    counter_keys::tabChain(order);
    // A scan lands in the search from either list the keys may stand on.
    cart_guard::typingReaches(m_catalog->list(), m_catalog->searchBox());
    cart_guard::typingReaches(m_cart->cartList(), m_catalog->searchBox());
    // mayLeave is a callback, so it reads the cart at the moment Escape is pressed, not at wiring
    // time.
    counter_keys::documentKeys(this, {.save = m_cart->saveButton(),
                                      .next = m_cart->newButton(),
                                      .print = m_cart->printButton(),
                                      .back = back,
                                      .mayLeave = [this] { return !hasUnpostedLines(); }});
}

// True only for a non-empty cart not yet saved. An empty cart or a posted bill may be left or
// cleared without asking. While a posting is under way, m_isSaved is still false, so a non-empty
// cart counts as unposted.
bool PurchaseScreen::hasUnpostedLines() const {
    return !m_isSaved && !purchaseCart().isEmpty();
}

void PurchaseScreen::focusSearch() {
    cart_guard::focusForScan(m_catalog->searchBox());
}

// Callers return as soon as this is true. Only a saved bill is refused with the toast; a bill
// mid-posting is caught by linesFrozen silently.
bool PurchaseScreen::refusedOnPostedBill() {
    if (!m_isSaved)
        return false;
    AppUtils::showToast(AppUtils::kWarningColor, this, ToastIcon::warningAmberRounded,
                        cart_guard::kStoredText);
    focusSearch();
    return true;
}

// Only a saved bill with a valid stored moment shows that moment. Otherwise moments::documentDay
// picks the day from the held date, whether it was picked, and the clock now, and it is shown at
// that day's midnight.
QDateTime PurchaseScreen::shownDate(const QDateTime& date, bool picked, const QDateTime& posted) const {
    if (m_isSaved && posted.isValid())
        return posted;
    return moments::documentDay(date.date(), picked, platform::clock().now()).startOfDay();
}

// The operator sees errors::operatorText on the page, while the console gets errors::consoleText.
void PurchaseScreen::showLoadFailure(const std::exception& e) {
    // The spinner gives way to the failure and its RETRY; the header still leads back.
    m_failure->showReason(errors::operatorText(e));
    m_body->setCurrentIndex(kFailurePage);
    platform::log(QStringLiteral("Purchase entry load failed: ") + errors::consoleText(e));
}

const QList<purchase::CartLine>& PurchaseScreen::purchaseCart() const {
    // The cart model holds the only copy of the lines. Every edit copies them, changes the copy
    // and writes it back through setCart.
    return m_cart->cartModel()->lines();
}

const QList<QVariantMap>& PurchaseScreen::productCatalog() const {
    return m_catalog->model()->products();
}
// The cart and any posted bill are left untouched, so a reload after SAVE keeps the posted bill on
// screen. It replaces only accounts, catalogue, company settings and the next number.
void PurchaseScreen::loadPurchaseScreenDependencies() {
    // Stays true when readPurchaseEntry throws, because the early return skips the reset below.
    // SAVE checks this flag after its reload.
    m_isLoading = true;
    m_body->setCurrentIndex(kSpinnerPage);
    PurchaseEntryLoad load;
    try {
        load = readPurchaseEntry();
    } catch (const std::exception& e) {
        showLoadFailure(e);
        return;
    }
    m_supplierAccounts = load.suppliers;
    m_cashBankAccounts = load.cashBank;
    m_voucherNumberPreview = load.preview;
    m_company = company::settingsOf(load.profile);
    m_catalog->model()->setMoneyFormat(m_company.currencyMark, m_company.places);
    // A search text left in the box applies again only at its next change.
    m_catalog->model()->setProducts(load.products);
    m_cart->cartModel()->setMoneyFormat(m_company.currencyMark, m_company.places);
    m_isLoading = false;
    m_body->setCurrentIndex(kContentPage);
    // Picks up the new number preview and the company's tax and money settings for the panel.
    refresh();
}

void PurchaseScreen::onProductSearchFilterChanged() {
    // Applied on each keystroke with the box's full text.
    m_catalog->model()->setQuery(m_catalog->searchBox()->text());
}

bool PurchaseScreen::linesFrozen() const {
    // Wider than refusedOnPostedBill: it also holds the lines still while a posting is in
    // progress.
    return m_isSaved || m_isPosting;
}

void PurchaseScreen::addItemToPurchaseCart(const QVariantMap& product) {
    if (refusedOnPostedBill() || linesFrozen())
        return;
    const std::optional<RestockAnswer> answer = PurchaseQuantityDialog::ask(this, product, m_company.places);
    // A cancelled dialog, or an answer that reads fails for the company's decimal places, adds
    // nothing and returns focus to the search.
    if (!answer || !PurchaseQuantityDialog::reads(*answer, m_company.places)) {
        focusSearch();
        return;
    }
    const double cost = purchase::readCost(answer->costText, product);
    const qint64 qty = purchase::readQuantity(answer->quantityText);
    QList<purchase::CartLine> cart = purchaseCart();
    // When mergeIntoCart refuses the line, the cart is left as it was and the search is not
    // readied.
    if (!purchase::mergeIntoCart(cart, purchase::cartLineOf(product, qty, cost)))
        return;
    setCart(cart);
    m_catalog->readyForNextScan();
}

void PurchaseScreen::addScanned(const QVariantMap& product) {
    if (refusedOnPostedBill() || linesFrozen())
        return;
    QList<purchase::CartLine> cart = purchaseCart();
    // A missing or non-numeric id reads as 0.
    const qint64 id = product.value(QStringLiteral("id")).toLongLong();
    const auto held = std::find_if(cart.cbegin(), cart.cend(),
                                   [id](const purchase::CartLine& line) { return line.id == id; });
    // Three scans of a product not yet in the cart give one new line of 1, then two steps of +1 on
    // that same line. The cost comes from readCost with no typed text.
    if (held != cart.cend())
        purchase::stepLine(cart, int(held - cart.cbegin()), +1);
    else
        cart.append(purchase::cartLineOf(product, 1, purchase::readCost(QString(), product)));
    setCart(cart);
    m_catalog->readyForNextScan();
}

void PurchaseScreen::editCartLine(int row) {
    QList<purchase::CartLine> cart = purchaseCart();
    // The row check drops a request for a row that no longer exists. A frozen bill is ignored here
    // without the posted-bill toast.
    if (linesFrozen() || row < 0 || row >= cart.size())
        return;
    const purchase::CartLine line = cart.at(row);
    // The product map is rebuilt from the line itself, so the dialog and cartLineOf start from the
    // line's own cost and tax rather than the catalogue's current ones.
    QVariantMap product{{QStringLiteral("id"), line.id},
                        {QStringLiteral("name"), line.name},
                        {QStringLiteral("unit"), line.unit},
                        {QStringLiteral("purchase_price"), line.cost},
                        {QStringLiteral("tax_percent"), line.taxPercent}};
    RestockRequest request = PurchaseQuantityDialog::requestFor(product, m_company.places);
    // The dialog opens at the line's quantity, for example 12 as "12", instead of the default in
    // requestFor.
    request.quantityText = QString::number(line.qty);
    const std::optional<RestockAnswer> answer = PurchaseQuantityDialog::ask(this, request);
    if (!answer || !PurchaseQuantityDialog::reads(*answer, m_company.places))
        return;
    // As the catalogue's dialog: the line takes the quantity and cost confirmed.
    if (purchase::mergeIntoCart(cart,
                                purchase::cartLineOf(product, purchase::readQuantity(answer->quantityText),
                                                     purchase::readCost(answer->costText, product))))
        setCart(cart);
}

void PurchaseScreen::removeCartLine(int row) {
    QList<purchase::CartLine> cart = purchaseCart();
    if (linesFrozen() || row < 0 || row >= cart.size())
        return;
    cart.removeAt(row);
    setCart(cart);
    // Once the last line is removed, the search is readied for the next scan.
    if (cart.isEmpty())
        m_catalog->readyForNextScan();
}

void PurchaseScreen::stepCartLine(int row, int step) {
    if (linesFrozen())
        return;
    QList<purchase::CartLine> cart = purchaseCart();
    // Unlike edit and remove, the row is passed to purchase::stepLine as given.
    purchase::stepLine(cart, row, step);
    setCart(cart);
}

void PurchaseScreen::setCart(const QList<purchase::CartLine>& cart) {
    // This is the one write path for lines. The model takes them, then refresh recomputes the
    // totals shown under the cart.
    m_cart->cartModel()->setLines(cart);
    refresh();
}

void PurchaseScreen::chooseMode(const QString& mode) {
    // The posted bill's mode stands until NEW.
    if (m_isSaved) {
        // Refreshing puts the panel's mode back to the posted one when the operator clicks
        // another.
        refresh();
        return;
    }
    // With a supplier linked only credit stands; without one, only cash or the bank.
    if (m_selectedPartyCode.has_value() != (mode == QStringLiteral("CREDIT"))) {
        refresh();
        return;
    }
    m_paymentMode = mode;
    // CREDIT keeps the supplier's card text. The other two modes replace it with the walk-in name
    // or the bank card.
    if (mode == QStringLiteral("CASH"))
        m_partyDisplayName = purchase::kWalkInName;
    else if (mode == QStringLiteral("UPI"))
        m_partyDisplayName = purchase::bankCardText(m_cashBankAccounts);
    refresh();
}

void PurchaseScreen::tapSupplierCard() {
    if (m_isSaved)
        return;
    // Under UPI the card names the bank account, so tapping it only explains this and opens no
    // picker.
    if (m_paymentMode == QStringLiteral("UPI")) {
        AppUtils::toastSuccess(this,
                               QStringLiteral("UPI Transactions are linked to the Default Bank Account"));
        return;
    }
    openSearchablePartyDialog();
}

void PurchaseScreen::openSearchablePartyDialog() {
    const SupplierPick pick = SupplierPickerDialog::choose(this, m_supplierAccounts, m_company.state);
    if (pick.kind == SupplierPick::Kind::Picked) {
        bool ok = false;
        // The code is read as text and must parse whole. If it does not, the pick is dropped with
        // no refresh or focus change.
        const qint64 code = pick.supplier.value(QStringLiteral("code")).toString().toLongLong(&ok);
        if (!ok)
            return;
        m_selectedPartyCode = code;
        m_partyDisplayName = purchase::supplierCardText(pick.supplier);
        m_paymentMode = QStringLiteral("CREDIT");
    } else if (pick.kind == SupplierPick::Kind::Reset) {
        m_selectedPartyCode.reset();
        m_partyDisplayName = purchase::kWalkInName;
        m_paymentMode = QStringLiteral("CASH");
    }
    refresh();
    // The supplier is picked: the next scan is an item of the bill, never the card again.
    focusSearch();
}

void PurchaseScreen::selectDatePicker(bool voucherDate) {
    // The references bind to the voucher or bill fields, so one body serves both date boxes.
    QDateTime& date = voucherDate ? m_voucherDate : m_billDate;
    bool& picked = voucherDate ? m_voucherDayPicked : m_billDayPicked;
    const std::optional<QDate> day = DatePickerDialog::pick(
        this, {.title = voucherDate ? QStringLiteral("Voucher Date") : QStringLiteral("Bill Date"),
               .first = QDate(2000, 1, 1),
               .last = QDate(2101, 1, 1),
               .initial = date.date()});
    // Focus returns to the search whether the dialog was confirmed or cancelled.
    focusSearch();
    if (!day)
        return;
    // The chosen day is held at midnight and marked picked. From then on, shownDate and the
    // posting's momentNow treat it as fixed rather than following the clock.
    date = QDateTime(*day, QTime(0, 0));
    picked = true;
    refresh();
}

std::optional<QVariantMap> PurchaseScreen::selectedSupplierRow() const {
    if (!m_selectedPartyCode)
        return std::nullopt;
    // A linear search by code. It gives nullopt both when no supplier is linked and when the
    // linked code is missing from the loaded accounts, for example after a reload.
    for (const QVariantMap& account : m_supplierAccounts)
        if (account.value(QStringLiteral("code")).toLongLong() == *m_selectedPartyCode)
            return account;
    return std::nullopt;
}

bool PurchaseScreen::interState() const {
    // The company's own state is passed as the fallback for a supplier row that is absent.
    return purchase::isInterState(m_company.regime, m_company.state,
                                  purchase::supplierStateOf(selectedSupplierRow(), m_company.state));
}

purchase::InwardTaxMetrics PurchaseScreen::calculateInwardTaxBreakdownMetrics() const {
    // Recomputed from the cart on each call, with nothing cached.
    return purchase::inwardTaxMetrics(purchaseCart(), m_company.regime, interState(), m_company.places);
}

void PurchaseScreen::refresh() {
    // A saved bill shows its supplier, mode and figures as posted until NEW.
    const PurchaseInvoice* frozen = m_isSaved ? m_posted.bill() : nullptr;
    m_cart->present(
        // Frozen, the number is the posted bill's, not the next one's.
        {.voucherNumber = frozen ? m_posted.number() : m_voucherNumberPreview,
         // A day not picked follows the clock; once posted, the days the bill was stored at.
         .voucherDate = shownDate(m_voucherDate, m_voucherDayPicked, m_postedVoucherMoment),
         .billDate = shownDate(m_billDate, m_billDayPicked, m_postedBillMoment),
         .cardText = frozen ? m_postedCardText : m_partyDisplayName,
         .mode = frozen ? frozen->paymentMode : m_paymentMode,
         .supplierLinked = frozen ? frozen->partyCode.has_value() : m_selectedPartyCode.has_value(),
         .saved = m_isSaved || m_isPosting,
         .taxEnabled = m_company.taxEnabled,
         .regime = m_company.regime,
         .totals = shownTotals(),
         .symbol = m_company.currencyMark,
         .decimals = m_company.places});
}

void PurchaseScreen::showEmptyPurchaseCartWarning() {
    AppUtils::toastSuccess(this, QStringLiteral("Can not process the empty cart..."));
}

void PurchaseScreen::submitWholesalePurchase() {
    // The empty-cart check comes before the saved check. A posted bill keeps its lines until NEW,
    // so it reaches the silent return below instead.
    if (purchaseCart().isEmpty()) {
        showEmptyPurchaseCartWarning();
        m_catalog->searchBox()->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (m_isSaved || m_isPosting)
        return;
    const QString billNo = m_cart->billNoEdit()->text().trimmed();
    // Without the supplier's bill number nothing is posted, and focus goes to its box.
    if (billNo.isEmpty()) {
        AppUtils::toastWarning(this);
        m_cart->billNoEdit()->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The subtotal logged here is the same amount passed to the posting.
    const purchase::InwardTaxMetrics metrics = calculateInwardTaxBreakdownMetrics();
    platform::log(QStringLiteral("absoult total purchase value : ") +
                  money::real(metrics.subtotal, m_company.places));
    // What PRINT will print is taken now, as it is posted.
    PurchaseInvoice bill = billOnScreen();
    // Set before the synchronous call. The refresh locks the panel, and linesFrozen and the guard
    // above ignore any lines or SAVE arriving meanwhile.
    m_isPosting = true;
    refresh();
    QString number;
    QDateTime billMoment;
    QDateTime voucherMoment;
    try {
        DatabaseHelper& books = DatabaseHelper::instance();
        // Both moments are drawn from the same database before posting. The days they carry are
        // the picked or clock days that shownDate displayed.
        PostingMoments dating(books.database());
        billMoment = dating.momentNow(m_billDate.date(), m_billDayPicked);
        voucherMoment = dating.momentNow(m_voucherDate.date(), m_voucherDayPicked);
        // Printed with the day it was stored at, also when the clock passed midnight meanwhile.
        bill.voucherDate = billMoment;
        number = books.executePurchaseAndAddStock(
            m_paymentMode, purchase::postingRows(purchaseCart()),
            purchase::settlementAccount(m_paymentMode, m_cashBankAccounts), m_selectedPartyCode,
            moments::storedText(billMoment), metrics.subtotal, billNo, m_company.taxEnabled,
            moments::storedText(voucherMoment));
    } catch (const std::exception& e) {
        // Clearing the flag and refreshing unlocks the panel, so the operator can correct the bill
        // and press SAVE again.
        m_isPosting = false;
        refresh();
        platform::log(QStringLiteral("Purchase Submission Exception: ") + errors::consoleText(e));
        // A supplier's bill entered twice is said in words, with the focus on its number, and a
        // full disk as such; any other failure's text stays on the console.
        if (const auto* refusal = dynamic_cast<const purchase_posting::BillAlreadyOpen*>(&e)) {
            AppUtils::showToast(AppUtils::kErrorColor, this, ToastIcon::errorOutlineRounded,
                                refusal->message());
            m_cart->billNoEdit()->setFocus(Qt::OtherFocusReason);
        } else if (errors::isDiskFull(e)) {
            // A full disk says that nothing was kept.
            AppUtils::toastError(this, errors::kDiskFullText);
        } else {
            AppUtils::toastError(this);
        }
        return;
    }
    m_isPosting = false;
    m_isSaved = true;
    // The posted moments, snapshot and card text are stored only after success, so a failed
    // posting leaves no frozen state behind.
    m_postedBillMoment = billMoment;
    m_postedVoucherMoment = voucherMoment;
    // The number recorded is the one drawn by the posting, not the preview shown before SAVE.
    m_posted.record(bill, number, m_company.places);
    m_postedCardText = m_partyDisplayName;
    refresh();
    AppUtils::toastSuccess(this, kSaved);
    // The bill is posted whatever the reload does: a failed one shows its own page, never an error
    // notice that would invite a second entry of the same bill.
    loadPurchaseScreenDependencies();
    // The next bill starts at the search (after NEW), never at a control that leaves the page.
    if (!m_isLoading)
        m_catalog->searchBox()->setFocus(Qt::OtherFocusReason);
}

void PurchaseScreen::handleManualClearAndNewPurchaseSession() {
    // The same unposted lines that keep Escape from leaving the page keep NEW from dropping them.
    if (!cart_guard::mayEmpty(this, hasUnpostedLines())) {
        focusSearch();
        return;
    }
    m_cart->cartModel()->setLines({});
    m_selectedPartyCode.reset();
    m_partyDisplayName = purchase::kWalkInName;
    m_paymentMode = QStringLiteral("CASH");
    m_isSaved = false;
    m_posted.clear();
    m_postedBillMoment = QDateTime();
    m_postedVoucherMoment = QDateTime();
    // The voucher day goes back to the clock, while the bill date and its picked flag carry over
    // to the next bill.
    m_voucherDate = platform::clock().now();
    m_voucherDayPicked = false;
    refresh();
    m_catalog->searchBox()->setFocus(Qt::OtherFocusReason);
    AppUtils::toastSuccess(this, QStringLiteral("New purchase entry enabled.."));
}

void PurchaseScreen::printPurchaseBill() {
    const PurchaseInvoice* bill = m_posted.bill();
    // PRINT needs both the saved flag and a recorded snapshot, and prints that snapshot rather
    // than the current screen.
    if (!m_isSaved || !bill) {
        AppUtils::toastSuccess(this, QStringLiteral("Please Save the purchase bill before Print"));
        return;
    }
    // The print service reports its own failure on the console.
    PurchasePrintService().printPurchaseInvoice(*bill);
}

purchase::InwardTaxMetrics PurchaseScreen::shownTotals() const {
    const purchase::InwardTaxMetrics preview = calculateInwardTaxBreakdownMetrics();
    // Once saved, PostedPurchase gives its figures, or the live preview when it holds none. The
    // preview is computed on every call either way.
    return m_isSaved ? m_posted.totalsOr(preview) : preview;
}

PurchaseInvoice PurchaseScreen::billOnScreen() const {
    // With no linked supplier the map is empty, so address, phone and GSTIN print empty. The name
    // then falls back to the card text, the walk-in name or the bank card.
    const QVariantMap supplier = selectedSupplierRow().value_or(QVariantMap());
    const purchase::InwardTaxMetrics metrics = calculateInwardTaxBreakdownMetrics();
    // Our number is drawn by the posting; the supplier's stands beside it, as on a register's copy.
    PurchaseInvoice bill;
    // Designated initializers cannot name fields of a base class. The TradeDocument part is
    // therefore assigned through a reference to the base, and the derived supplierBillNo is set
    // after it.
    static_cast<TradeDocument&>(bill) = {
        .voucherDate = m_billDate,
        .partyCode = m_selectedPartyCode,
        // The paper names the supplier as stored; the card's tag ("[SUPPLIER]") is the screen's.
        .partyName = supplier.isEmpty() ? m_partyDisplayName : textOr(supplier, QStringLiteral("name")),
        .partyAddress = textOr(supplier, QStringLiteral("address")),
        .partyPhone = textOr(supplier, QStringLiteral("phone")),
        .partyGstin = textOr(supplier, QStringLiteral("gstin")),
        .paymentMode = m_paymentMode,
        .items = purchase::printItemsOf(purchaseCart()),
        .taxEnabled = m_company.taxEnabled,
        // The posting books IGST exactly when the shown split does.
        .interState = m_company.taxEnabled && metrics.igst > 0};
    // The supplier's own bill number, trimmed as SAVE checked it.
    bill.supplierBillNo = m_cart->billNoEdit()->text().trimmed();
    return bill;
}
