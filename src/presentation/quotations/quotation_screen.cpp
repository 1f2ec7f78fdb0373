// The desk's state and wiring: the load, the catalogue search, the cart and its totals, the
// customer and the dates, loading a saved quotation for editing, and the reset.
#include "presentation/quotations/quotation_screen.h"

#include "domain/money.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "data/stores/quotation_store.h"
#include "platform/platform.h"
#include "presentation/quotations/customer_picker_dialog.h"
#include "presentation/quotations/quotation_glyphs.h"
#include "presentation/quotations/quotation_line_dialog.h"
#include "presentation/quotations/quotation_lists.h"
#include "presentation/widgets/date_picker_dialog.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/page_header.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>

QuotationScreen::QuotationScreen(QWidget* parent) : QWidget(parent) {
    m_quoteDate = platform::clock().now();
    m_validUntil = quotations::validityFor(m_quoteDate);
    build();
    connect(m_search, &QLineEdit::textChanged, this, &QuotationScreen::filterProducts);
    showWorkspace();
    loadMasterAndHistoryData();
}

void QuotationScreen::setBusy(bool busy) {
    m_isBusy = busy;
    m_body->setCurrentIndex(busy ? kSpinnerPage : kContentPage);
}

void QuotationScreen::loadMasterAndHistoryData() {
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
    // Every product shows until the search text next changes, whatever the field holds.
    m_allProducts = products;
    m_shownProducts = products;
    m_customers =
        rowsWhere(accounts, [](const sqlite::RowView& row) { return quotations::isCustomerAccount(row); });
    m_savedQuotations = saved;
    const QVariant regime = profile ? profile->value(QStringLiteral("tax_regime")) : QVariant();
    m_taxRegime = regime.isNull() ? QStringLiteral("INDIAN_GST") : regime.toString();
    m_places = money::placesOf(profile ? profile->value(QStringLiteral("decimal_places")) : QVariant());
    m_catalogueModel->setRows(m_shownProducts);
    m_savedModel->setRows(m_savedQuotations);
    showWorkspace();
    setBusy(false);
}

void QuotationScreen::filterProducts() {
    const QString lowered = m_search->text().toLower();
    m_shownProducts =
        lowered.isEmpty() ? m_allProducts : rowsWhere(m_allProducts, [&](const sqlite::RowView& row) {
            return quotations::productMatches(row, lowered);
        });
    m_catalogueModel->setRows(m_shownProducts);
    m_catalogue->setVisible(!m_shownProducts.isEmpty());
    m_catalogueEmpty->setVisible(m_shownProducts.isEmpty());
}

void QuotationScreen::showItemCaptureDialog(const QVariantMap& product) {
    auto* dialog = new QuotationLineDialog(this, quotations::lineDefaultsOf(product), m_places);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QuotationLineDialog::entryAccepted, this, &QuotationScreen::addLine);
    dialog->open();
}

void QuotationScreen::addLine(const quotations::LineDefaults& d, const quotations::LineEntry& entry) {
    // One line per product: picking it again replaces its quantity and rate, nothing else.
    auto same = std::find_if(m_cart.begin(), m_cart.end(),
                             [&](const QuotationCartLine& l) { return l.productId == d.productId; });
    if (same != m_cart.end()) {
        same->quantity = entry.quantity;
        same->rate = entry.rate;
    } else {
        m_cart.append(
            QuotationCartLine{d.productId, d.name, entry.quantity, entry.rate, d.taxPercent, d.unit});
    }
    calculateQuoteTotals();
}

void QuotationScreen::removeLine(int row) {
    if (row < 0 || row >= m_cart.size())
        return;
    m_cart.removeAt(row);
    calculateQuoteTotals();
}

void QuotationScreen::calculateQuoteTotals() {
    const quotations::QuoteTotals t = quotations::totalsOf(m_cart, m_taxRegime, m_places);
    m_subtotal = t.subtotal;
    m_taxTotal = t.tax;
    m_grandTotal = t.grand;
    showCart();
}

void QuotationScreen::showCustomerSelectionModal() {
    auto* dialog = new CustomerPickerDialog(this, m_customers);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &CustomerPickerDialog::customerPicked, this, [this](const QVariantMap& account) {
        m_partyCode = account.value(QStringLiteral("code"));
        m_partyLabel = account.value(QStringLiteral("name")).toString();
        showWorkspace();
    });
    dialog->open();
}

void QuotationScreen::pickQuoteDate() {
    const std::optional<QDate> day =
        DatePickerDialog::pick(this, {QStringLiteral("Quote Date"), kFirstQuoteDay,
                                      platform::clock().now().date(), m_quoteDate.date()});
    if (!day)
        return;
    // A new quote date moves the validity with it, also one set by hand.
    m_quoteDate = day->startOfDay();
    m_validUntil = quotations::validityFor(m_quoteDate);
    showWorkspace();
}

void QuotationScreen::pickValidity() {
    const std::optional<QDate> day = DatePickerDialog::pick(
        this, {QStringLiteral("Valid Until"), m_quoteDate.date(), kLastValidityDay, m_validUntil.date()});
    if (!day)
        return;
    m_validUntil = day->startOfDay();
    showWorkspace();
}

void QuotationScreen::loadQuoteForEditing(const QVariantMap& quotation) {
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
    m_partyLabel = partyName.isNull() ? QStringLiteral("Linked Customer Account") : partyName.toString();
    m_quoteDate = quotations::readStoredDate(quotation.value(QStringLiteral("voucher_date")), now);
    m_validUntil = quotations::readStoredDate(quotation.value(QStringLiteral("valid_until")), now);
    const QVariant narration = quotation.value(QStringLiteral("narration"));
    m_notes->setText(narration.isNull() ? QString() : narration.toString());
    m_cart.clear();
    for (const sqlite::RowView& item : items) {
        const QVariant quantity = item.value("quantity");
        const QVariant rate = item.value("rate");
        const QVariant tax = item.value("tax_rate");
        const QVariant unit = item.value("product_unit");
        m_cart.append(QuotationCartLine{
            item.value("product_id").toLongLong(), item.value("item_name").toString(),
            quantity.isNull() ? QVariant(qint64(1)) : quantity, rate.isNull() ? 0.0 : rate.toDouble(),
            tax.isNull() ? 0.0 : tax.toDouble(), unit.isNull() ? quotations::kDefaultUnit : unit.toString()});
    }
    // The totals come from the lines, not from what was stored with the quotation.
    calculateQuoteTotals();
    showWorkspace();
    setBusy(false);
}

void QuotationScreen::resetWorkspaceForm() {
    m_editingId.reset();
    m_partyCode = QVariant();
    m_partyLabel = kNoPartyLabel;
    m_quoteDate = platform::clock().now();
    m_validUntil = quotations::validityFor(m_quoteDate);
    m_notes->clear();
    m_cart.clear();
    calculateQuoteTotals();
    showWorkspace();
}

void QuotationScreen::showWorkspace() {
    const bool editing = m_editingId.has_value();
    m_cancelEdit->setVisible(editing);
    m_savedModel->setEditingId(m_editingId);
    m_saved->setVisible(!m_savedQuotations.isEmpty());
    m_savedEmpty->setVisible(m_savedQuotations.isEmpty());
    m_catalogue->setVisible(!m_shownProducts.isEmpty());
    m_catalogueEmpty->setVisible(m_shownProducts.isEmpty());
    m_customerTile->setText(m_partyLabel);
    m_quoteDateTile->setText(quotations::displayDate(m_quoteDate.date()));
    m_validUntilTile->setText(quotations::displayDate(m_validUntil.date()));
    m_taxLabel->setText(QStringLiteral("Tax Component Split (%1)").arg(m_taxRegime));
    m_grandLabel->setText(editing ? QStringLiteral("OVERWRITE TOTAL") : QStringLiteral("GRAND TOTAL"));
    m_save->setIcon(saveIcon(editing));
    showCart();
}

void QuotationScreen::showCart() {
    m_cartModel->setLines(m_cart);
    for (int row = 0; row < m_cart.size(); ++row) {
        auto* remove = new QToolButton;
        remove->setObjectName(QStringLiteral("cartRemove"));
        remove->setIcon(removeIcon());
        remove->setToolTip(QStringLiteral("Remove"));
        remove->setAutoRaise(true);
        connect(remove, &QToolButton::clicked, this, [this, row] { removeLine(row); });
        m_cartView->setIndexWidget(m_cartModel->index(row, QuotationCartModel::kRemoveColumn), remove);
    }
    m_cartView->setVisible(!m_cart.isEmpty());
    m_cartEmpty->setVisible(m_cart.isEmpty());
    m_subtotalValue->setText(quotations::rupees(m_subtotal));
    m_taxValue->setText(quotations::rupees(m_taxTotal));
    m_grandValue->setText(quotations::rupees(m_grandTotal));
}
