// The GST desk's page and its wiring: the month's load, the listing to the console, the report's
// preview and its print.
#include "presentation/gst/gst_compliance_desk_screen.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "documents/pdf_gst_report.h"
#include "platform/platform.h"
#include "presentation/gst/gst_chrome.h"
#include "presentation/gst/gst_desk_pages.h"
#include "presentation/gst/gst_report_preview_dialog.h"
#include "presentation/gst/gstr1_rows.h"
#include "presentation/gst/swipe_pager.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/page_header.h"
#include "presentation/widgets/page_keys.h"
#include "presentation/widgets/snack_bar.h"
#include "presentation/widgets/theme.h"

#include <QAbstractButton>
#include <QStackedWidget>

// The reporting month is taken from the clock's date when the screen is built.
GstComplianceDeskScreen::GstComplianceDeskScreen(QWidget* parent)
    : QWidget(parent), m_periodReferenceDate(platform::clock().now()) {
    setObjectName(QStringLiteral("gstDeskScreen"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(gstStyleSheet());

    m_gstr1Panel = new Gstr1Panel;
    m_gstr3bPanel = new Gstr3bPanel;
    m_tabController = new SwipePager;
    m_tabController->setObjectName(QStringLiteral("gstPager"));
    // Page order matters: the GSTR-1 panel is the pager's first page and GSTR-3B its second.
    m_tabController->addPage(m_gstr1Panel);
    m_tabController->addPage(m_gstr3bPanel);
    // The page title is worked out once, here; a later change to the company's regime does not
    // retitle an open desk.
    m_body = layOutPage(this, dashboardPageHeader(reportTitle()), m_tabController, QStringLiteral("gstDesk"));
    // Left and Right reach the pager from the moment the page opens.
    setFocusProxy(m_tabController);

    connect(m_gstr1Panel, &Gstr1Panel::exportRequested, this,
            &GstComplianceDeskScreen::exportGstr1ToExcelSpreadsheet);
    connect(m_gstr1Panel, &Gstr1Panel::printRequested, this, &GstComplianceDeskScreen::printGstr1Report);

    // The month loads synchronously during construction, before the print key is attached.
    loadGstComplianceMetrics();
    // The print key is bound to the panel's button, found by its object name.
    PageKeys::attach(this, {.print = findChild<QAbstractButton*>(QStringLiteral("gstr1PrintButton"))});
}

QString GstComplianceDeskScreen::reportTitle() {
    // A book under another regime names its own tax: "VAT REPORT", "SALES TAX REPORT".
    try {
        const company::Settings company = company::settingsOf(DatabaseHelper::instance().getCompanyProfile());
        // A profile that reads, or that reports Indian GST, falls through to the fixed "GST
        // REPORT" title.
        if (!company.isIndianGst())
            return company.taxLabel().toUpper() + QStringLiteral(" REPORT");
    } catch (const std::exception&) {
        // The load that follows says what failed.
    }
    return QStringLiteral("GST REPORT");
}

void GstComplianceDeskScreen::loadGstComplianceMetrics() {
    m_isLoading = true;
    m_body->setCurrentIndex(kSpinnerPage);
    // The month's first and last bounds are passed to both report queries.
    const gst::Month month = gst::monthOf(m_periodReferenceDate.date());
    // Everything is read into locals and moved into members only after every read succeeds, so a
    // failure leaves the previous month's data whole.
    try {
        DatabaseHelper& helper = DatabaseHelper::instance();
        company::Settings company = company::settingsOf(helper.getCompanyProfile());
        QList<gst::Gstr1Row> rows = gst::gstr1RowsOf(helper.getGstr1Report(month.first, month.last));
        Gstr3bSummary summary = helper.getGstr3bSummary(month.first, month.last);
        m_company = std::move(company);
        m_gstr1Rows = std::move(rows);
        m_gstr3bSummary = std::move(summary);
    } catch (const std::exception& e) {
        // Nothing on the page says so: the pages keep what they showed before.
        platform::log(QStringLiteral("GST Metrics calculation error: ") + errors::consoleText(e));
    }
    // The panels are redrawn from the members on both paths, so after a failure they show the
    // previous data again.
    m_gstr1Panel->showRows(m_gstr1Rows, m_company);
    m_gstr3bPanel->showSummary(m_gstr3bSummary, m_company);
    m_isLoading = false;
    m_body->setCurrentIndex(kContentPage);
}

void GstComplianceDeskScreen::exportGstr1ToExcelSpreadsheet() {
    // An empty month stops the export with a notice; nothing is built or logged.
    if (m_gstr1Rows.isEmpty()) {
        SnackBar::showMessage(this, QStringLiteral("No active rows available to generate Excel workbook."));
        return;
    }
    QStringList lines;
    try {
        lines = gst::linesOf(gst::gstr1Listing(m_gstr1Rows, m_company));
    } catch (const std::exception& e) {
        SnackBar::showMessage(this, QStringLiteral("Excel export operation failure track: ") +
                                        errors::operatorText(e));
        return;
    }
    // The listing goes only to the platform log, one line per entry, and the company's export
    // wording is then shown as success.
    platform::log(QStringLiteral("=== EXCEL CSV PAYLOAD GENERATED SHAPE ==="));
    for (const QString& line : lines)
        platform::log(line);
    SnackBar::showMessage(this, gst::deskWords(m_company).exportDone, theme::kNoticeSuccess);
}

void GstComplianceDeskScreen::printGstr1Report() {
    if (m_gstr1Rows.isEmpty()) {
        SnackBar::showMessage(this, QStringLiteral("No active transaction rows available to print."));
        return;
    }
    QString report;
    try {
        report = gst::gstr1Report(m_gstr1Rows, m_periodReferenceDate.date(), m_company);
    } catch (const std::exception& e) {
        SnackBar::showMessage(this,
                              QStringLiteral("Print execution failure trace: ") + errors::operatorText(e));
        return;
    }
    // The report goes to print only when the preview dialog returns true.
    if (GstReportPreviewDialog::present(this, report))
        sendReportToPrinter(report);
}

void GstComplianceDeskScreen::sendReportToPrinter(const QString& report) {
    bool printed = false;
    try {
        const gst::DeskWords words = gst::deskWords(m_company);
        // The print job name and title come from the company's desk wording, so they follow its
        // tax regime.
        printed = gst_report_pdf::print(report, words.printJob, words.printTitle);
    } catch (const std::exception& e) {
        SnackBar::showMessage(this,
                              QStringLiteral("Print execution failure trace: ") + errors::operatorText(e));
        return;
    }
    // Closing the print dialog without printing is the operator's choice, not news.
    if (printed)
        SnackBar::showMessage(this,
                              QStringLiteral("🖨️ Document payload sent cleanly to system spool driver!"),
                              theme::kNoticeInfo);
}
