// The voucher audit's page and its wiring: the header query on opening and on sync, the search,
// and the lines query of the voucher picked.
#include "presentation/audit/voucher_audit_screen.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "data/stores/voucher_audit_store.h"
#include "domain/voucher_audit_rules.h"
#include "presentation/audit/audit_chrome.h"
#include "presentation/audit/voucher_header_panel.h"
#include "presentation/audit/voucher_lines_panel.h"
#include "presentation/widgets/glyphs.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/page_header.h"
#include "presentation/widgets/page_keys.h"
#include "presentation/widgets/theme.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// A new store over the shared database on each call, so nothing is held between queries.
VoucherAuditStore store() {
    return VoucherAuditStore(DatabaseHelper::instance().database());
}

} // namespace

VoucherAuditScreen::VoucherAuditScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("voucherAuditScreen"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(auditStyleSheet());

    PageHeader* header = dashboardPageHeader(QStringLiteral("LEDGER AUDIT EXPLORER"));
    QPushButton* sync = header->addAction(QStringLiteral("auditSyncButton"),
                                          glyphIcon(Glyph::Refresh, theme::kWhite, 18), QString());
    sync->setToolTip(QStringLiteral("Reload Database Sync"));
    // Sync runs the same path as opening the page, so it also drops the selected voucher.
    connect(sync, &QPushButton::clicked, this, &VoucherAuditScreen::refreshHeaders);

    m_headerPanel = new VoucherHeaderPanel;
    m_linesPanel = new VoucherLinesPanel;
    QWidget* content = sideBySidePanes(QStringLiteral("auditContent"), m_headerPanel, 2, m_linesPanel, 5);
    QStackedWidget* body = layOutPage(this, header, content, QStringLiteral("audit"));
    // The statements run in turn on this thread: the page is ready when it is built.
    body->setCurrentIndex(kContentPage);
    setFocusProxy(m_headerPanel->searchField());

    // The text is only recorded here; this screen does not filter on it.
    connect(m_headerPanel, &VoucherHeaderPanel::searchEdited, this,
            [this](const QString& query) { m_searchQuery = query; });
    connect(m_headerPanel, &VoucherHeaderPanel::headerPicked, this, &VoucherAuditScreen::onHeaderSelected);

    refreshHeaders();
    PageKeys::attach(this, {});
}

// The selection, totals and lines are cleared before the reload, so a voucher that is gone after
// the reload is not left on show.
void VoucherAuditScreen::refreshHeaders() {
    m_selectedHeaderId.reset();
    m_selectedVoucherNumber.clear();
    m_selectedNarration.clear();
    m_totalDebit = 0.0;
    m_totalCredit = 0.0;
    m_headerPanel->setSelectedId(std::nullopt);
    m_linesPanel->showPrompt();
    fetchVoucherHeadersFromDB();
}

// The company profile is read again on each load, so a changed money format reaches the lines
// panel before any voucher is shown. On failure, only the header panel shows the error; the lines
// panel keeps its prompt.
void VoucherAuditScreen::fetchVoucherHeadersFromDB() {
    try {
        m_company = company::settingsOf(DatabaseHelper::instance().getCompanyProfile());
        m_linesPanel->setMoney(m_company.moneyFormat());
        m_headerPanel->showRows(store().headers());
    } catch (const std::exception& e) {
        m_headerPanel->showFailure(errors::operatorText(e));
    }
}

// The number and narration are stored before the lines query, because fetchVoucherLinesFromDB()
// passes those stored values to the panel.
void VoucherAuditScreen::onHeaderSelected(qint64 id, const QString& voucherNumber,
                                          const QVariant& narration) {
    m_selectedHeaderId = id;
    m_selectedVoucherNumber = voucherNumber;
    m_selectedNarration = audit::narrationShown(narration);
    m_headerPanel->setSelectedId(id);
    fetchVoucherLinesFromDB(id);
}

// If the query throws, the method returns before the totals, so m_totalDebit and m_totalCredit
// keep their earlier values.
void VoucherAuditScreen::fetchVoucherLinesFromDB(qint64 headerId) {
    sqlite::RowSet lines;
    try {
        lines = store().lines(headerId);
    } catch (const std::exception& e) {
        m_linesPanel->showFailure(errors::operatorText(e));
        return;
    }
    audit::Totals totals;
    // Each line's amount goes to the debit or credit total according to its account_sign.
    for (const sqlite::RowView& line : lines)
        totals.add(line.value("amount"), line.value("account_sign"));
    m_totalDebit = totals.debit;
    m_totalCredit = totals.credit;
    m_linesPanel->showVoucher(m_selectedVoucherNumber, m_selectedNarration, lines, totals);
}
