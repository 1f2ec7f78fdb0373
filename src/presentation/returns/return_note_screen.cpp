// The return note screen's state: the load, the account search and pick, the reference pick with
// each line's cap, and the quantity steppers.
#include "presentation/returns/return_note_screen.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "data/stores/return_notes_store.h"
#include "platform/platform.h"
#include "presentation/returns/pick_list_model.h"
#include "presentation/returns/return_lines_model.h"

#include <QLineEdit>

#include <cxxabi.h>
#include <typeinfo>

using returns::NoteKind;

namespace {

qint64 keyOf(const QVariantMap& row, const QString& column) {
    return row.value(column).toLongLong();
}

// C++ exceptions carry no stack; the console names the error's type instead.
QString typeNameOf(const std::exception& e) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
    const QString text = QString::fromLatin1(status == 0 && name ? name : typeid(e).name());
    std::free(name);
    return text;
}

} // namespace

ReturnNoteScreen::ReturnNoteScreen(const returns::NoteKindSpec& kind, QWidget* parent)
    : QWidget(parent), m_kind(kind) {
    buildPage();
    connect(m_searchController, &QLineEdit::textChanged, this, &ReturnNoteScreen::performAccountFiltering);
    loadCoreReturnDirectoryData();
}

const QList<returns::ReturnLine>& ReturnNoteScreen::returnLines() const {
    return m_linesModel->lines();
}

returns::ReturnTotals ReturnNoteScreen::totals() const {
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
        const QList<QVariantMap> documents = m_kind.kind == NoteKind::Debit
                                                 ? helper.getPurchaseInvoicesForReturns().toMaps()
                                                 : helper.getSalesInvoicesForReturns().toMaps();
        const std::optional<QVariantMap> profile = helper.getCompanyProfile();
        // Applied together, so a failed read leaves every list as it was.
        m_isTaxEnabled = returns::taxEnabledOf(profile);
        m_taxSettings = returns::noteTaxSettingsOf(profile);
        m_referenceInvoices = documents;
        m_eligibleAccounts = returns::eligibleAccounts(m_kind, accounts);
        m_visibleAccounts = m_eligibleAccounts;
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("Return Bootstrap Exception: ") + errors::consoleText(e));
    }
    setLoading(false);
    showState();
}

void ReturnNoteScreen::performAccountFiltering() {
    const QString query = m_searchController->text();
    m_visibleAccounts.clear();
    for (const QVariantMap& account : std::as_const(m_eligibleAccounts))
        if (returns::matchesSearch(account, query))
            m_visibleAccounts.append(account);
    showState();
}

void ReturnNoteScreen::handleAccountSelection(const QVariantMap& account) {
    if (m_isPosted)
        return;
    m_selectedAccount = account;
    m_selectedInvoice.reset();
    m_linesModel->setLines({});
    const returns::SettlementPick pick = returns::settlementOf(m_kind, account);
    m_paymentMode = pick.paymentMode;
    if (pick.refundAccount)
        m_refundAccountCode = *pick.refundAccount;
    m_accountInvoices = returns::documentsOf(m_referenceInvoices, keyOf(account, QStringLiteral("code")));
    showState();
}

void ReturnNoteScreen::handleInvoiceSelectionAndPopulate(const QVariantMap& document) {
    if (m_isPosted)
        return;
    setLoading(true);
    try {
        QList<returns::ReturnLine> lines = returnableLinesOf(keyOf(document, QStringLiteral("id")));
        m_selectedInvoice = document;
        m_linesModel->setLines(std::move(lines));
        m_notesController->setText(
            returns::notesAfterPick(returns::textOr(document, QStringLiteral("voucher_number"), QString())));
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("Error population line sets: ") + errors::consoleText(e));
        if (m_kind.logsStackOnPickFailure)
            platform::log(QStringLiteral("Stacktrace: ") + typeNameOf(e));
    }
    setLoading(false);
    showState();
}

QList<returns::ReturnLine> ReturnNoteScreen::returnableLinesOf(qint64 documentId) {
    DatabaseHelper& helper = DatabaseHelper::instance();
    const QList<QVariantMap> items = m_kind.kind == NoteKind::Debit
                                         ? helper.getPurchaseItemsForInvoice(documentId).toMaps()
                                         : helper.getSaleItemsForInvoice(documentId).toMaps();
    platform::log(QString(60, QLatin1Char('-')));
    platform::log(QStringLiteral("[UI Populate Debug] Unpacking Reference Invoice ID: #") +
                  QString::number(documentId));
    ReturnNotesStore store(helper.database());
    QList<returns::ReturnLine> lines;
    for (const QVariantMap& item : items) {
        // The same count the posting's guard refuses by, so the cap never lets through more.
        const int cap = store.returnableCap(documentId, keyOf(item, QStringLiteral("product_id")));
        if (cap >= 1)
            lines.append(returns::returnLineOf(item, cap));
    }
    return lines;
}

void ReturnNoteScreen::stepLine(int row, int delta) {
    if (m_isPosted)
        return;
    if (m_linesModel->step(row, delta))
        showTotals();
}
