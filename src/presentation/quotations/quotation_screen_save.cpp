// The desk's save and print: the two checks, the one transaction, the reset and reload, the
// success dialog, and the quotation document handed to the print dialog.
#include "base/errors.h"
#include "data/database_helper.h"
#include "documents/pdf_quotation_document.h"
#include "data/stores/quotation_store.h"
#include "platform/platform.h"
#include "platform/print_dialog.h"
#include "presentation/quotations/quotation_screen.h"
#include "presentation/quotations/quotation_success_dialog.h"
#include "presentation/widgets/snack_bar.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>

void QuotationScreen::processSaveOrUpdateQuotation() {
    if (m_partyCode.isNull()) {
        SnackBar::showMessage(this, QStringLiteral("⚠️ Please link a customer account code first."),
                              theme::kNoticeWarning);
        return;
    }
    if (m_cart.isEmpty()) {
        SnackBar::showMessage(this, QStringLiteral("⚠️ Cannot issue an empty quotation document."),
                              theme::kNoticeWarning);
        return;
    }
    setBusy(true);
    try {
        QuotationDraft draft;
        draft.editingId = m_editingId;
        draft.partyCode = m_partyCode;
        draft.quoteDate = m_quoteDate.date();
        draft.validUntil = m_validUntil.date();
        draft.notes = m_notes->text();
        draft.taxRegime = m_taxRegime;
        draft.lines = m_cart;
        const SavedQuotationRef ref = QuotationStore(DatabaseHelper::instance().database()).save(draft);

        // Taken before the reset, so the dialog and the document show the quotation as saved.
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

        resetWorkspaceForm();
        loadMasterAndHistoryData();
        showSuccessPrintModal(saved);
    } catch (const std::exception& e) {
        // The console alone hears of it; the workspace still holds the quotation for another try.
        platform::log(QStringLiteral("❌ Save routine collapsed: ") + errors::consoleText(e));
        setBusy(false);
    }
}

void QuotationScreen::showSuccessPrintModal(const SavedQuotation& quotation) {
    auto* dialog = new QuotationSuccessDialog(this, quotation, m_places);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QuotationSuccessDialog::printRequested, this, [this](const SavedQuotation& q) {
        // The print starts once the dialog has gone; nothing waits for it.
        QTimer::singleShot(0, this, [this, q] { executePrintPipeline(q); });
    });
    dialog->open();
}

void QuotationScreen::executePrintPipeline(const SavedQuotation& quotation) {
    std::optional<QVariantMap> company;
    try {
        company = DatabaseHelper::instance().getCompanyProfile();
    } catch (const std::exception&) {
        company.reset(); // the document prints the company's fallbacks
    }
    std::optional<QVariantMap> customer;
    for (const sqlite::RowView& row : m_customers)
        if (row.value("code") == quotation.partyCode) {
            customer = row.toMap();
            break;
        }
    try {
        const QByteArray pdf = PdfQuotationDocument::layout(quotation, m_taxRegime, company, customer);
        platform::printDialog().present(
            quotations::printJobName(quotation.number), [pdf] { return pdf; }, true);
    } catch (const std::exception& e) {
        // Nothing is shown on the screen for a failed print.
        platform::log(QStringLiteral("Quotation print failed: ") + errors::consoleText(e));
    }
}
