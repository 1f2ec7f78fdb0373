// The counter's SAVE and PRINT: the sale commit on the screen's state, the reload after it, the
// profit preview, and the print of the stored sale.
#include "base/errors.h"
#include "data/database_helper.h"
#include "domain/invoice_print_service.h"
#include "platform/platform.h"
#include "presentation/billing/billing_screen.h"
#include "presentation/billing/catalogue_model.h"
#include "presentation/billing/profit_preview_dialog.h"
#include "presentation/billing/sale_invoice.h"
#include "presentation/widgets/snack_bar.h"
#include "presentation/widgets/theme.h"

#include <QPushButton>

SaleRequest BillingScreen::saleRequest() const {
    SaleRequest r;
    r.cart = m_cart;
    r.moment = billing::saleMoment(m_invoiceDate.date(), platform::clock().now());
    r.partyCode = m_partyCode;
    r.partyLabel = m_partyLabel;
    r.paymentMode = m_paymentMode;
    r.taxEnabled = m_taxEnabled;
    for (const QVariantMap& customer : m_customers) {
        if (m_partyCode && customer.value(QStringLiteral("code")).toLongLong() == *m_partyCode) {
            r.customer = customer;
            break;
        }
    }
    // The first loaded row of each product gives its cost.
    for (const QVariantMap& product : m_catalogue->products()) {
        const qint64 id = product.value(QStringLiteral("id")).toLongLong();
        if (!r.loadedCosts.contains(id))
            r.loadedCosts.insert(id, billing::realOf(product.value(QStringLiteral("purchase_price"))));
    }
    return r;
}

void BillingScreen::verifyAndExecuteSaleTransactionSecurityLoop() {
    // Locked at the press: a second click queued behind this one finds the flag and does nothing.
    if (m_isSaved || m_isSaving)
        return;
    if (m_cart.isEmpty()) {
        showEmptyCartWarning();
        return;
    }
    m_isSaving = true;
    m_save->setEnabled(false);
    setLoading(true);
    try {
        m_posted = BillingStore(DatabaseHelper::instance().database()).commitSale(saleRequest());
    } catch (const std::exception& e) {
        m_isSaving = false;
        setLoading(false);
        refreshView();
        SnackBar::showMessage(this, QStringLiteral("Transaction execution error: ") + errors::operatorText(e),
                              theme::kNoticeError);
        return;
    }
    m_isSaved = true;
    const QString number = m_posted->number;
    QString printMode;
    try {
        loadBillingScreenData();
        const std::optional<QVariantMap> profile = DatabaseHelper::instance().getCompanyProfile();
        const QVariant mode = profile ? profile->value(QStringLiteral("invoice_print_mode")) : QVariant();
        printMode = mode.isNull() ? QStringLiteral("PREVIEW") : mode.toString();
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
    SnackBar::showMessage(this,
                          QStringLiteral("Invoice ") + number +
                              QStringLiteral(" saved and frozen! Click NEW for next transaction."),
                          theme::kNoticeSuccess);
    if (printMode != QLatin1String("POS"))
        showInvoicePreviewWithProfitModal(*m_posted);
}

void BillingScreen::showInvoicePreviewWithProfitModal(const PostedSale& sale) {
    auto* dialog = new ProfitPreviewDialog(this, sale, m_currencySymbol, m_decimals);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &ProfitPreviewDialog::printed, this, &BillingScreen::refreshView);
    dialog->open();
}

void BillingScreen::printInvoice() {
    if (!m_isSaved || !m_posted) {
        SnackBar::showMessage(this,
                              QStringLiteral("Please SAVE the invoice before generating the print document."),
                              theme::kNoticeWarning);
        return;
    }
    // The service reports its own failures on the console.
    InvoicePrintService().printSalesInvoice(invoiceOf(*m_posted));
}
