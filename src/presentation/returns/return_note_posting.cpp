// The return note screen's action area: posting the note through the data store, the lock and
// the note's number after it, printing the posted note, and NEW RETURN.
#include "presentation/returns/return_note_screen.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "data/stores/posted_document_store.h"
#include "domain/posted_figures.h"
#include "domain/purchase_return_print_service.h"
#include "domain/sales_return_print_service.h"
#include "platform/platform.h"
#include "presentation/returns/pick_list_model.h"
#include "presentation/returns/return_lines_model.h"
#include "presentation/widgets/theme.h"

#include <QLineEdit>
#include <QPushButton>

using returns::NoteKind;

void ReturnNoteScreen::commitReturnToLedger() {
    // Locked from its press to the end of the posting: a click queued meanwhile finds it so.
    if (m_isPosted || !m_postButton->isEnabled() || !m_selectedInvoice)
        return;
    // The lines are collected before the empty check so that the log, when the kind asks for it,
    // shows what was about to be posted.
    const QList<returns::ReturnLine> lines = returns::linesToReturn(returnLines());
    if (m_kind.logsLinesOnPosting)
        platform::log(QStringLiteral("This is active ") + returns::linesText(m_kind, lines));
    // Nothing is written for an empty set: the amber notice says so and the screen is left as it
    // is.
    if (lines.isEmpty()) {
        notify(returns::kEmptyCartMessage, theme::kAmber);
        return;
    }
    // The button is disabled and the spinner shown before the store is touched. Both are undone at
    // the end, whether the posting succeeded or threw.
    m_postButton->setEnabled(false);
    setLoading(true);
    try {
        // The tax settings are read from the company profile again here, so the posting uses the
        // profile as it stands now.
        const returns::NoteTaxSettings settings =
            returns::noteTaxSettingsOf(DatabaseHelper::instance().getCompanyProfile());
        const QVariantMap account = m_selectedAccount.value_or(QVariantMap());
        const returns::NotePosting posting = returns::notePostingOf(m_kind, lines, settings, account);
        // If postNote throws, nothing below runs. m_isPosted stays false and the screen stays open
        // for another try.
        const QString number = postNote(posting);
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
        // This is nullopt when the stored figures can't be read back; the totals are then
        // recomputed from the lines.
        m_postedTotals = postedTotalsOf(number, settings.places);
        notify(m_kind.successMessage, theme::kAccentTeal);
        m_isPosted = true;
        // The notes box is rewritten with the note's number and its reference once the posting is
        // done.
        m_notesController->setText(returns::notesAfterPosting(number, reference));
        // The reload refreshes the account and document lists after the posting. It turns the
        // spinner off itself; the call below repeats that harmlessly.
        loadCoreReturnDirectoryData();
    } catch (const std::exception& e) {
        notify(returns::kFailurePrefix + errors::operatorText(e), theme::kNoticeError);
    }
    m_postButton->setEnabled(true);
    setLoading(false);
    // showState runs last, so the posted state closes the inputs and sets the actions in one pass.
    showState();
}

QString ReturnNoteScreen::postNote(const returns::NotePosting& posting) {
    DatabaseHelper& helper = DatabaseHelper::instance();
    // This dereference relies on the guard in commitReturnToLedger, which refuses to post without
    // a picked document.
    const qint64 referenceId = m_selectedInvoice->value(QStringLiteral("id")).toLongLong();
    const QString notes = m_notesController->text().trimmed();
    // The party code stays empty when no account is picked.
    std::optional<qint64> partyCode;
    if (m_selectedAccount)
        partyCode = m_selectedAccount->value(QStringLiteral("code")).toLongLong();
    // A debit note posts a purchase return that takes stock out; a credit note posts a sales
    // return that puts it back. Each returns the new note's number.
    if (m_kind.kind == NoteKind::Debit)
        return helper.executePurchaseReturnAndSubtractStock(referenceId, m_paymentMode, notes, posting.lines,
                                                            m_refundAccountCode, posting.grandTotal,
                                                            posting.taxTotal, partyCode, posting.split);
    return helper.executeSalesReturnAndAddStock(referenceId, m_paymentMode, notes, posting.lines,
                                                m_refundAccountCode, posting.grandTotal, posting.taxTotal,
                                                partyCode, posting.split);
}

std::optional<returns::ReturnTotals> ReturnNoteScreen::postedTotalsOf(const QString& number, int places) {
    try {
        // The row is looked up by the note's number. A missing row falls through to nullopt, just
        // as a read error does.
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
    // Printing needs a posted note as well as both picks, so it does nothing before the first
    // posting.
    if (!m_selectedAccount || !m_selectedInvoice || !m_postedNote)
        return;
    try {
        if (m_kind.kind == NoteKind::Debit)
            PurchaseReturnPrintService().printPurchaseReturnVoucher(
                returns::purchaseReturnVoucherOf(*m_postedNote));
        else
            SalesReturnPrintService().printSalesReturnVoucher(returns::salesReturnVoucherOf(*m_postedNote));
    } catch (const std::exception& e) {
        // A print failure is only logged; the operator sees no notice.
        platform::log(m_kind.printFailureLine + errors::consoleText(e));
    }
}

void ReturnNoteScreen::resetReturnScreen() {
    // Every pick and every posted value is cleared. The search is emptied before the filter runs,
    // so the filter shows all eligible accounts, and it ends in showState, which redraws the empty
    // screen.
    m_linesModel->setLines({});
    m_selectedInvoice.reset();
    m_selectedAccount.reset();
    m_accountInvoices.clear();
    m_postedNote.reset();
    m_postedTotals.reset();
    m_isPosted = false;
    m_notesController->clear();
    m_searchController->clear();
    performAccountFiltering();
}
