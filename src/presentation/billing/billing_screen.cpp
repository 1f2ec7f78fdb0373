// The counter's state and wiring: loading, the catalogue search, the cart and its checks, the
// customer and payment mode, SAVE, NEW and PRINT.
#include "presentation/billing/billing_screen.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "domain/invoice_print_service.h"
#include "domain/money.h"
#include "domain/number_readers.h"
#include "domain/posted_figures.h"
#include "platform/platform.h"
#include "presentation/billing/add_to_cart_dialog.h"
#include "presentation/billing/billing_load.h"
#include "presentation/billing/cart_line_dialog.h"
#include "presentation/billing/cart_model.h"
#include "presentation/billing/catalogue_model.h"
#include "presentation/billing/customer_lookup_dialog.h"
#include "presentation/billing/profit_preview_dialog.h"
#include "presentation/billing/sale_invoice.h"
#include "presentation/widgets/confirm_dialog.h"
#include "presentation/widgets/date_picker_dialog.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/page_header.h"
#include "presentation/widgets/snack_bar.h"
#include "presentation/widgets/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>

#include <cmath>

namespace {

constexpr qint64 kCashAccount = 1001;
constexpr qint64 kBankAccount = 1002; // the bank / UPI account
constexpr int kViolationMs = 5000;

bool isLinkedCustomer(std::optional<qint64> party) {
    return party && *party != kCashAccount && *party != kBankAccount;
}

} // namespace

BillingScreen::BillingScreen(QWidget* parent)
    : QWidget(parent), m_invoiceDate(platform::clock().now()), m_catalogue(new CatalogueModel(this)),
      m_cartModel(new CartModel(this)) {
    setObjectName(QStringLiteral("billingScreen"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(pageStyleSheet());

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("billingContent"));
    auto* panes = new QHBoxLayout(content);
    panes->setContentsMargins(16, 16, 16, 16);
    panes->setSpacing(16);
    panes->addWidget(buildCataloguePane(), 2);
    panes->addWidget(buildInvoicePane(), 3);
    PageHeader* header = dashboardPageHeader(QStringLiteral("SALES INVOICE"));
    m_body = layOutPage(this, header, content, QStringLiteral("billing"));

    connect(m_search, &QLineEdit::textChanged, this, &BillingScreen::filterProductCatalogStream);
    connect(m_catalogueView, &QListView::clicked, this, [this](const QModelIndex& index) {
        showQuantityAndPriceCaptureDialog(m_catalogue->productAt(index.row()));
    });
    connect(m_cartView, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() == CartModel::RemoveColumn)
            removeLine(index.row());
        else if (index.row() < m_cart.size())
            openCartItemModificationDialog(m_cart.at(index.row()), index.row());
    });
    connect(m_customerButton, &QPushButton::clicked, this, &BillingScreen::openSearchableCustomerLookupModal);
    connect(m_chipCash, &QPushButton::clicked, this, [this] { choosePaymentMode(QStringLiteral("CASH")); });
    connect(m_chipCredit, &QPushButton::clicked, this,
            [this] { choosePaymentMode(QStringLiteral("CREDIT")); });
    connect(m_chipUpi, &QPushButton::clicked, this, [this] { choosePaymentMode(QStringLiteral("UPI")); });
    connect(m_dateButton, &QPushButton::clicked, this, &BillingScreen::pickInvoiceDate);
    connect(m_save, &QPushButton::clicked, this, &BillingScreen::verifyAndExecuteSaleTransactionSecurityLoop);
    connect(m_new, &QPushButton::clicked, this, &BillingScreen::handleManualClearAndNewSession);
    connect(m_print, &QPushButton::clicked, this, &BillingScreen::printInvoice);
    setFocusProxy(m_search);

    refreshView();
    try {
        loadBillingScreenData();
    } catch (const std::exception& e) {
        // The operator sees the spinner only; the header still leads back to the dashboard.
        platform::log(QStringLiteral("Billing Screen Load Error: ") + errors::consoleText(e));
    }
}

void BillingScreen::setLoading(bool loading) {
    m_isLoading = loading;
    m_body->setCurrentIndex(loading ? kSpinnerPage : kContentPage);
}

void BillingScreen::loadBillingScreenData() {
    setLoading(true);
    BillingLoad load = readBillingLoad();
    if (load.nextNumber)
        m_voucherNumber = *load.nextNumber;
    m_catalogue->setProducts(std::move(load.products));
    m_customers = std::move(load.customers);
    m_bankLabel = load.bankLabel;
    // The reload after a sale leaves the posted party and mode on the frozen screen until NEW.
    if (!m_posted) {
        m_partyCode = kCashAccount;
        m_partyLabel = billing::kWalkInLabel;
        m_paymentMode = QStringLiteral("CASH");
    }
    if (const std::optional<QVariantMap>& profile = load.profile) {
        const QVariant tax = profile->value(QStringLiteral("tax_enabled"));
        m_taxEnabled = (tax.isNull() ? 0 : tax.toLongLong()) == 1;
        const QVariant symbol = profile->value(QStringLiteral("currency_symbol"));
        m_currencySymbol = symbol.isNull() ? QStringLiteral("₹") : symbol.toString();
        const QVariant decimals = profile->value(QStringLiteral("decimal_places"));
        m_decimals = money::placesOf(decimals);
        const QVariant regime = profile->value(QStringLiteral("tax_regime"));
        m_taxRegime = regime.isNull() ? QStringLiteral("INDIAN_GST") : regime.toString();
        const QVariant state = profile->value(QStringLiteral("state_region"));
        m_companyState = state.isNull() ? QStringLiteral("TAMIL NADU") : state.toString();
    }
    m_catalogue->setMoneyFormat(moneyFormat());
    m_cartModel->setMoneyFormat(moneyFormat());
    refreshView();
    setLoading(false);
}

void BillingScreen::filterProductCatalogStream() {
    m_catalogue->setQuery(m_search->text());
    refreshView();
}

money::Format BillingScreen::moneyFormat() const {
    return {m_currencySymbol, m_decimals};
}

QString BillingScreen::money(double amount) const {
    return money::text(amount, moneyFormat());
}

TaxTreatment BillingScreen::taxTreatment() const {
    QVariant customerState;
    for (const QVariantMap& customer : m_customers) {
        if (m_partyCode && customer.value(QStringLiteral("code")).toLongLong() == *m_partyCode) {
            customerState = customer.value(QStringLiteral("state_region"));
            break;
        }
    }
    return {m_taxRegime, billing::saleIsInterState(m_taxRegime, m_companyState, customerState), m_decimals};
}

void BillingScreen::refreshView() {
    m_countBadge->setText(QString::number(m_catalogue->rowCount()));
    m_catalogueStack->setCurrentIndex(m_catalogue->rowCount() > 0 ? 0 : 1);
    m_dateButton->setText(m_invoiceDate.toString(QStringLiteral("dd-MM-yyyy")));
    m_dateButton->setProperty("locked", !m_cart.isEmpty());
    m_dateButton->setStyleSheet(m_cart.isEmpty()
                                    ? QString()
                                    : QStringLiteral("color: %1; background: %2;")
                                          .arg(theme::kDisabledText.name(), theme::kDisabledFill.name()));
    m_voucherField->setText(m_voucherNumber);
    m_customerButton->setText(m_partyLabel);
    m_cartModel->setCart(m_cart);
    m_cartStack->setCurrentIndex(m_cart.isEmpty() ? 1 : 0);

    // A frozen sale keeps its party and mode: neither can be chosen again until NEW.
    const bool frozen = m_posted.has_value();
    const bool linked = isLinkedCustomer(m_partyCode);
    m_chipCash->setEnabled(!linked && !frozen);
    m_chipUpi->setEnabled(!linked && !frozen);
    m_chipCredit->setEnabled(linked && !frozen);
    m_customerButton->setEnabled(!frozen);
    m_chipCash->setChecked(m_paymentMode == QLatin1String("CASH"));
    m_chipCredit->setChecked(m_paymentMode == QLatin1String("CREDIT"));
    m_chipUpi->setChecked(m_paymentMode == QLatin1String("UPI"));

    // Frozen, the figures are the stored sale's, whatever the cart or a reload would total now.
    billing::CartTotals totals;
    if (frozen) {
        const posted::Figures stored = posted::figuresOf(m_posted->header, m_decimals);
        totals.subtotal = stored.subtotal;
        totals.tax = stored.tax;
        totals.grandTotal = stored.total;
    } else {
        totals = billing::totalsOf(m_cart, m_taxEnabled, taxTreatment());
    }
    m_subtotal->setText(money(totals.subtotal));
    m_tax->setText(money(totals.tax));
    m_taxRow->setVisible(frozen ? m_posted->taxEnabled : m_taxEnabled);
    m_grandTotal->setText(money(totals.grandTotal));
    m_save->setEnabled(!m_isSaved && !m_isSaving);
    m_print->setStyleSheet(
        m_isSaved
            ? QStringLiteral("background: %1; color: %2;").arg(theme::kNavy.name(), theme::kWhite.name())
            : QString());
}

void BillingScreen::showQuantityAndPriceCaptureDialog(const QVariantMap& product) {
    auto* dialog = new AddToCartDialog(this, product, moneyFormat());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &AddToCartDialog::addRequested, this, [this, dialog] { addFromDialog(dialog); });
    dialog->open();
}

std::optional<double> BillingScreen::readPrice(const QString& text, double fallback) {
    const numread::Reading<double> reading = numread::readDecimal(text);
    const double price = reading ? *reading.value : fallback;
    if (price < 0.0) {
        SnackBar::showMessage(this, QStringLiteral("Selling price cannot be negative."), theme::kNoticeError);
        return std::nullopt;
    }
    if (reading && !money::fitsPlaces(text, m_decimals)) {
        SnackBar::showMessage(this, money::tooManyPlacesText(m_decimals), theme::kNoticeError);
        return std::nullopt;
    }
    return price;
}

void BillingScreen::addFromDialog(AddToCartDialog* dialog) {
    // A typo is shown under its field; only a blank field takes its fallback.
    if (!dialog->runChecks())
        return;
    const QVariantMap product = dialog->product();
    const qint64 quantity = numread::readWholeNumber(dialog->quantityText()).value.value_or(0);
    if (quantity <= 0) {
        SnackBar::showMessage(this, QStringLiteral("Please enter a valid quantity greater than 0"));
        return;
    }
    const std::optional<double> price =
        readPrice(dialog->priceText(), billing::realOf(product.value(QStringLiteral("selling_price"))));
    if (!price)
        return;
    const qint64 id = product.value(QStringLiteral("id")).toLongLong();
    const QDateTime moment = billing::saleMoment(m_invoiceDate.date(), platform::clock().now());
    double stockThen = 0.0;
    try {
        stockThen = DatabaseHelper::instance().getHistoricalStockCumulative(id, billing::isoText(moment));
    } catch (const std::exception& e) {
        SnackBar::showMessage(this, errors::operatorText(e), theme::kNoticeError);
        return;
    }
    const int index = billing::lineIndexOf(m_cart, id);
    const double requested = double((index >= 0 ? m_cart.at(index).qty : 0) + quantity);
    if (requested > stockThen) {
        SnackBar::showMessage(this,
                              billing::stockViolationText(product.value(QStringLiteral("stock_quantity")),
                                                          m_invoiceDate.date(), stockThen, requested),
                              theme::kNoticeError, kViolationMs);
        return;
    }
    const QString reference = dialog->referenceText();
    const double cost = billing::realOf(product.value(QStringLiteral("purchase_price")));
    const auto add = [this, dialog, product, index, quantity, reference, price = *price] {
        commitItemToCartTray(product, index, quantity, reference, price);
        dialog->accept();
    };
    if (billing::belowCost(*price, cost, m_decimals))
        showBelowCostWarningDialog(product.value(QStringLiteral("name")).toString(), add, cost, *price);
    else
        add();
}

void BillingScreen::commitItemToCartTray(const QVariantMap& product, int index, qint64 quantity,
                                         const QString& reference, double price) {
    billing::commitItem(m_cart, product, index, quantity, reference, price);
    refreshView();
}

void BillingScreen::showBelowCostWarningDialog(const QString& itemName,
                                               const std::function<void()>& onAuthorised, double cost,
                                               double price) {
    const QString text =
        QStringLiteral("You are selling \"%1\" for less than its purchase cost price.\n\n"
                       "Unit Purchase Cost:  %2\nYour Selling Price:  %3\nLoss Per Unit:  %4\n\n"
                       "Do you want to authorize this sale entry anyway?")
            .arg(itemName, money(cost), money(price), money(cost - price));
    if (ConfirmDialog::ask(this, {.title = QStringLiteral("Gross Margin Loss Alert"),
                                  .text = text,
                                  .confirmText = QStringLiteral("AUTHORIZE LOSS"),
                                  .cancelText = QStringLiteral("CANCEL"),
                                  .destructive = true}))
        onAuthorised();
}

void BillingScreen::openCartItemModificationDialog(const BillingCartLine& line, int index) {
    auto* dialog = new CartLineDialog(this, line, index, moneyFormat());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &CartLineDialog::updateRequested, this, [this, dialog] { updateFromDialog(dialog); });
    connect(dialog, &CartLineDialog::removeRequested, this, [this, dialog] {
        removeLine(dialog->lineIndex());
        dialog->accept();
    });
    dialog->open();
}

void BillingScreen::updateFromDialog(CartLineDialog* dialog) {
    const int index = dialog->lineIndex();
    if (index < 0 || index >= m_cart.size())
        return;
    if (!dialog->runChecks())
        return;
    const BillingCartLine line = m_cart.at(index);
    const qint64 quantity = numread::readWholeNumber(dialog->quantityText()).value.value_or(line.qty);
    const std::optional<double> price = readPrice(dialog->priceText(), line.price);
    if (!price)
        return;
    const QList<QVariantMap>& products = m_catalogue->products();
    const auto product = std::find_if(products.begin(), products.end(), [&](const QVariantMap& p) {
        return p.value(QStringLiteral("id")).toLongLong() == line.id;
    });
    const double cost =
        product == products.end() ? 0.0 : billing::realOf(product->value(QStringLiteral("purchase_price")));
    const QVariant stock =
        product == products.end() ? QVariant() : product->value(QStringLiteral("stock_quantity"));
    const qint64 shelf =
        stock.isNull() || !stock.isValid() ? 9999 : qint64(std::trunc(billing::realOf(stock)));
    if (quantity <= 0) {
        removeLine(index);
        dialog->accept();
        return;
    }
    if (shelf < quantity) {
        SnackBar::showMessage(this, billing::shelfStockText(quantity, shelf));
        return;
    }
    const auto apply = [this, dialog, index, quantity, price = *price] {
        m_cart[index].qty = quantity;
        m_cart[index].price = price;
        refreshView();
        dialog->accept();
    };
    if (billing::belowCost(*price, cost, m_decimals))
        showBelowCostWarningDialog(line.name, apply, cost, *price);
    else
        apply();
}

void BillingScreen::removeLine(int index) {
    if (index < 0 || index >= m_cart.size())
        return;
    m_cart.removeAt(index);
    refreshView();
}

void BillingScreen::openSearchableCustomerLookupModal() {
    if (m_posted)
        return;
    auto* dialog = new CustomerLookupDialog(this, m_customers, moneyFormat());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &CustomerLookupDialog::customerPicked, this, [this](const QVariantMap& customer) {
        const qint64 code = customer.value(QStringLiteral("code")).toLongLong();
        m_partyCode = code;
        m_partyLabel = customer.value(QStringLiteral("name")).toString();
        m_paymentMode = code == kCashAccount ? QStringLiteral("CASH") : QStringLiteral("CREDIT");
        refreshView();
    });
    connect(dialog, &CustomerLookupDialog::cashAccountAssigned, this, [this] {
        m_partyCode = kCashAccount;
        m_partyLabel = billing::kWalkInLabel;
        m_paymentMode = QStringLiteral("CASH");
        refreshView();
    });
    dialog->open();
}

void BillingScreen::choosePaymentMode(const QString& mode) {
    if (m_posted)
        return;
    // A chip acts only when it becomes selected; pressing the selected one changes nothing.
    if (mode != m_paymentMode) {
        m_paymentMode = mode;
        if (mode == QLatin1String("CASH")) {
            m_partyCode = kCashAccount;
            m_partyLabel = billing::kWalkInLabel;
        } else if (mode == QLatin1String("UPI")) {
            m_partyCode = kBankAccount;
            m_partyLabel = m_bankLabel;
        }
    }
    refreshView();
}

void BillingScreen::pickInvoiceDate() {
    if (!m_cart.isEmpty()) {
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
        m_invoiceDate = QDateTime(*day, QTime(0, 0));
    refreshView();
}

void BillingScreen::handleManualClearAndNewSession() {
    m_cart.clear();
    m_partyCode = kCashAccount;
    m_partyLabel = billing::kWalkInLabel;
    m_paymentMode = QStringLiteral("CASH");
    m_isSaved = false;
    m_posted.reset();
    m_invoiceDate = platform::clock().now();
    refreshView();
    SnackBar::showMessage(this, QStringLiteral("Workspace unfrozen. Ready for new entry lines."),
                          theme::kNoticeInfo);
}

void BillingScreen::showEmptyCartWarning() {
    SnackBar::showMessage(this, QStringLiteral("Cannot process an empty cart document transaction."),
                          theme::kNoticeWarning);
}
