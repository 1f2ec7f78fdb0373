// The purchase entry's bill: SAVE with its refusals, the posting and the lock on SAVE, NEW, and
// PRINT of the copy taken when the bill was posted.
#include "presentation/purchase/purchase_screen.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "data/stores/posted_document_store.h"
#include "domain/money.h"
#include "domain/purchase_print_service.h"
#include "platform/platform.h"
#include "presentation/purchase/purchase_cart_model.h"
#include "presentation/purchase/purchase_cart_panel.h"
#include "presentation/widgets/app_utils.h"

#include <QLineEdit>

namespace {

QString isoText(const QDateTime& moment) {
    return moment.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

QString textOr(const QVariantMap& row, const QString& key) {
    const QVariant v = row.value(key);
    return !v.isValid() || v.isNull() ? QString() : v.toString();
}

} // namespace

void PurchaseScreen::showEmptyPurchaseCartWarning() {
    AppUtils::toastSuccess(this, QStringLiteral("Can not process the empty cart..."));
}

void PurchaseScreen::submitWholesalePurchase() {
    if (purchaseCart().isEmpty()) {
        showEmptyPurchaseCartWarning();
        return;
    }
    if (m_isSaved || m_isPosting)
        return;
    const QString billNo = m_cart->billNoEdit()->text().trimmed();
    if (billNo.isEmpty()) {
        AppUtils::toastWarning(this);
        return;
    }
    const purchase::InwardTaxMetrics metrics = calculateInwardTaxBreakdownMetrics();
    platform::log(QStringLiteral("absoult total purchase value : ") +
                  money::real(metrics.subtotal, m_decimalPlaces));
    // What PRINT will print is taken now, as it is posted.
    PurchaseInvoice bill = billOnScreen();
    m_isPosting = true;
    refresh();
    QString number;
    try {
        number = DatabaseHelper::instance().executePurchaseAndAddStock(
            m_paymentMode, purchase::postingRows(purchaseCart()),
            purchase::settlementAccount(m_paymentMode, m_cashBankAccounts), m_selectedPartyCode,
            isoText(m_billDate), metrics.subtotal, billNo, m_isTaxEnabled, isoText(m_voucherDate));
    } catch (const std::exception& e) {
        m_isPosting = false;
        refresh();
        AppUtils::toastError(this);
        platform::log(QStringLiteral("Purchase Submission Exception: ") + errors::consoleText(e));
        return;
    }
    m_isPosting = false;
    m_isSaved = true;
    if (bill.voucherNumber.isEmpty())
        bill.voucherNumber = number;
    m_postedBill = bill;
    m_postedFigures = postedFiguresOf(number);
    refresh();
    AppUtils::toastSuccess(this, kSaved);
    // The bill is posted whatever the reload does: a failed one shows its own page, never an error
    // notice that would invite a second entry of the same bill.
    loadPurchaseScreenDependencies();
}

void PurchaseScreen::handleManualClearAndNewPurchaseSession() {
    m_cart->cartModel()->setLines({});
    m_selectedPartyCode.reset();
    m_partyDisplayName = purchase::kWalkInName;
    m_paymentMode = QStringLiteral("CASH");
    m_isSaved = false;
    m_postedBill.reset();
    m_postedFigures.reset();
    m_voucherDate = platform::clock().now();
    refresh();
    AppUtils::toastSuccess(this, QStringLiteral("New purchase entry enabled.."));
}

void PurchaseScreen::printPurchaseBill() {
    if (!m_isSaved || !m_postedBill) {
        AppUtils::toastSuccess(this, QStringLiteral("Please Save the purchase bill before Print"));
        return;
    }
    // The print service reports its own failure on the console.
    PurchasePrintService().printPurchaseInvoice(*m_postedBill);
}

std::optional<posted::Figures> PurchaseScreen::postedFiguresOf(const QString& number) const {
    try {
        if (const std::optional<QVariantMap> row =
                PostedDocumentStore(DatabaseHelper::instance().database()).postedDocument(number))
            return posted::figuresOf(*row, m_decimalPlaces);
    } catch (const std::exception& e) {
        // The bill is posted; the screen then shows the totals it posted from.
        platform::log(QStringLiteral("Purchase Read-Back Exception: ") + errors::consoleText(e));
    }
    return std::nullopt;
}

purchase::InwardTaxMetrics PurchaseScreen::shownTotals() const {
    if (!m_isSaved || !m_postedFigures)
        return calculateInwardTaxBreakdownMetrics();
    const posted::Figures& f = *m_postedFigures;
    return {.subtotal = f.subtotal,
            .total_tax = f.tax,
            .cgst = f.cgst,
            .sgst = f.sgst,
            .igst = f.igst,
            .vat = f.vat,
            .grand_total = f.total};
}

PurchaseInvoice PurchaseScreen::billOnScreen() const {
    const QVariantMap supplier = selectedSupplierRow().value_or(QVariantMap());
    const purchase::InwardTaxMetrics metrics = calculateInwardTaxBreakdownMetrics();
    return {.voucherNumber = m_cart->billNoEdit()->text().trimmed(),
            .voucherDate = m_billDate,
            .partyCode = m_selectedPartyCode,
            .partyName = m_partyDisplayName,
            .partyAddress = textOr(supplier, QStringLiteral("address")),
            .partyPhone = textOr(supplier, QStringLiteral("phone")),
            .partyGstin = textOr(supplier, QStringLiteral("gstin")),
            .paymentMode = m_paymentMode,
            .items = purchase::printItemsOf(purchaseCart()),
            .taxEnabled = m_isTaxEnabled,
            // The posting books IGST exactly when the shown split does.
            .interState = m_isTaxEnabled && metrics.igst > 0};
}
