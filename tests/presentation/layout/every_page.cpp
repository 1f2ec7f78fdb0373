// Every page and dialog, made as the layout suites open them.
#include "presentation/layout/every_page.h"

#include "data/database_helper.h"
#include "domain/gst_return_texts.h"
#include "presentation/accounts/add_account_head_dialog.h"
#include "presentation/billing/customer_lookup_dialog.h"
#include "presentation/billing/profit_preview_dialog.h"
#include "presentation/configuration/configuration_dialogs.h"
#include "presentation/dashboard/dashboard_screen.h"
#include "presentation/gst/gst_report_preview_dialog.h"
#include "presentation/journal/account_picker_dialog.h"
#include "presentation/journal/journal_audit_slip_dialog.h"
#include "presentation/layout/long_book.h"
#include "presentation/products/alternate_item_lookup_dialog.h"
#include "presentation/products/import_review_dialog.h"
#include "presentation/purchase/supplier_picker_dialog.h"
#include "presentation/quotations/customer_picker_dialog.h"
#include "presentation/registers/purchase_detail_dialog.h"
#include "presentation/setup/setup_screen.h"
#include "presentation/shell/velquor_app.h"
#include "presentation/update/update_prompt_dialog.h"
#include "presentation/widgets/confirm_dialog.h"
#include "presentation/widgets/date_picker_dialog.h"
#include "presentation/widgets/message_dialog.h"
#include "presentation/widgets/print_preview_dialog.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>
#include <QToolButton>

namespace layout_pages {

// The application's smallest window first, then two common screen sizes.
QList<QSize> everyWindowSize() {
    return {VelquorApp::kMinimumSize, QSize(1366, 768), QSize(1920, 1080)};
}

namespace {

using layout_book::kNow;

QWidget* makeDashboard() {
    return new DashboardScreen;
}
QWidget* makeSetup() {
    return new SetupScreen;
}
// Long enough to wrap at any dialog width, with a large grouped figure and long party names.
const QString kLongText = "The books of SRI LAKSHMI VENKATESWARA TRADING COMPANY hold 12,345,678.90 against "
                          "MEENAKSHI SUNDARAM GENERAL STORES AND CO, and this message says so at length so "
                          "that it needs more than one line at any width a dialog may take.";

// Read from whatever book is installed when a dialog is made, so the platform must be in place
// before `make` is called.
sqlite::RowSet accounts() {
    return DatabaseHelper::instance().getAllChartOfAccounts();
}
// An exact match on `account_type`; when no account has that type, the list is empty.
QList<QVariantMap> accountsOfType(const QString& type) {
    QList<QVariantMap> rows;
    for (const QVariantMap& row : accounts().toMaps())
        if (row.value("account_type").toString() == type)
            rows << row;
    return rows;
}

// A file of long names to import, with lines to correct before it can be posted.
products::CsvImport importWithWarnings() {
    // Twelve rows, each with prices far beyond everyday amounts, to widen the review's columns.
    products::CsvImport import;
    for (int i = 0; i < 12; ++i)
        import.rows << products::ProductEntry{
            .name = QStringLiteral("STAINLESS STEEL PRESSURE COOKER %1 LITRES").arg(i + 10),
            .itemCode = QStringLiteral("SS-PC-%1L-2026").arg(i + 10),
            .barcode = QStringLiteral("890123456%1").arg(i + 1000),
            .sellingPrice = 1234567.89,
            .costRate = 987654.32,
            .stock = 1200 + i,
            .taxPercent = 18.0};
    import.units = 14466;
    import.valuation = 14287654321.98;
    import.skipped = 3;
    for (int line = 14; line < 18; ++line)
        import.problems << QStringLiteral("Line %1: Amount is too large.").arg(line);
    return import;
}

// A page of a document, for the preview.
QByteArray onePagePdf() {
    // The PDF is written to memory, with no file involved.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    painter.drawText(QRect(0, 0, 4000, 400), kLongText);
    // Ending the painter finishes the PDF; `bytes` is not a whole document until then.
    painter.end();
    return bytes;
}

} // namespace

// Each entry pairs a name with a factory that takes the parent window. The picker, lookup and
// report entries read the installed book when they are built, not when the list is made.
QList<Dialog> everyDialog() {
    return {
        {"import_review_with_warnings",
         [](QWidget* w) {
             return new ImportReviewDialog(w, importWithWarnings(), money::Format{QStringLiteral("₹"), 2});
         }},
        {"print_preview",
         [](QWidget* w) { return new PrintPreviewDialog("Statement", onePagePdf(), false, w); }},
        {"confirm",
         [](QWidget* w) {
             return new ConfirmDialog(w, {"Delete this voucher?", kLongText});
         }},
        {"message",
         [](QWidget* w) {
             return new MessageDialog(w, {"Saved", kLongText});
         }},
        {"date_picker",
         [](QWidget* w) {
             // Allows dates from 2020 to 2030, opening on the suite's fixed day.
             return new DatePickerDialog(
                 w, {"Select date", QDate(2020, 1, 1), QDate(2030, 12, 31), kNow.date()});
         }},
        {"wipe_confirm", [](QWidget* w) { return new WipeConfirmDialog(w); }},
        {"reset_completed", [](QWidget* w) { return new ResetCompletedDialog(w); }},
        {"reset_exception", [](QWidget* w) { return new ResetExceptionDialog(w, kLongText); }},
        {"account_picker",
         [](QWidget* w) {
             return new AccountPickerDialog(w, true, accounts(), money::Format{QStringLiteral("₹"), 2});
         }},
        {"journal_audit_slip",
         [](QWidget* w) {
             return new JournalAuditSlipDialog(
                 w, {"JV/26-27/0001",
                     "2026-12-12",
                     kLongText,
                     {{true, "RENT FOR THE MAIN SHOWROOM AND GODOWN SPACE", "₹23456789.01"},
                      {false, "STATE BANK OF INDIA MAIN BRANCH CHENNAI", "₹23456789.01"}}});
         }},
        {"customer_picker",
         [](QWidget* w) {
             // The customers in order of name, straight from the chart of accounts.
             return new CustomerPickerDialog(
                 w, DatabaseHelper::instance().database().rawQuery(
                        "SELECT * FROM chart_of_accounts WHERE account_type = 'CUSTOMER' ORDER BY name"));
         }},
        {"customer_lookup",
         [](QWidget* w) {
             return new CustomerLookupDialog(w, accountsOfType("CUSTOMER"),
                                             money::Format{QStringLiteral("₹"), 2});
         }},
        {"supplier_picker",
         [](QWidget* w) { return new SupplierPickerDialog(w, accountsOfType("SUPPLIER"), "TAMIL NADU"); }},
        {"alternate_item_lookup",
         [](QWidget* w) {
             return new AlternateItemLookupDialog(w, DatabaseHelper::instance().getAllProducts().toMaps());
         }},
        {"add_account_head",
         [](QWidget* w) {
             return new AddAccountHeadDialog(
                 w, {"ASSETS", "BANK", "STATE BANK OF INDIA MAIN BRANCH CHENNAI", "12345678.90"});
         }},
        {"update_prompt",
         [](QWidget* w) {
             return new UpdatePromptDialog(w, {"1.2.0", "https://updates.example/p.zip"});
         }},
        {"reprint_indicator", [](QWidget* w) { return new ReprintIndicator(w); }},
        {"sale_completed",
         [](QWidget* w) {
             // The figures are set directly, not worked out by the dialog's caller. The one line's
             // 2 × 500.0 matches the subtotal of 1000.0.
             PostedSale sale;
             sale.number = QStringLiteral("INV/26-27/0001");
             sale.date = QStringLiteral("2026-12-15");
             sale.figures.total = 1180.0;
             sale.figures.subtotal = 1000.0;
             sale.lines = {BillingCartLine{
                 .id = 1, .name = "STAINLESS STEEL PRESSURE COOKER 10 LITRES", .qty = 2, .price = 500.0}};
             sale.partyLabel = billing::kWalkInLabel;
             sale.paymentMode = QStringLiteral("CASH");
             sale.moment = kNow;
             return new ProfitPreviewDialog(w, sale, QStringLiteral("₹"), 2);
         }},
        {"gst_report_preview",
         [](QWidget* w) {
             // The December 2026 return from the installed book, the same month the book's entries
             // fall in.
             const QDate first(2026, 12, 1);
             const QList<gst::Gstr1Row> rows = gst::readGstr1Rows(
                 DatabaseHelper::instance().getGstr1Report(first, QDate(2026, 12, 31)).toMaps());
             return new GstReportPreviewDialog(w, gst::gstr1Report(rows, first));
         }},
    };
}

// The screens: the dashboard with its advanced section open, every card and chip it launches.
QList<Screen> everyScreen() {
    // The dashboard is prepared by opening its advanced section; setup is opened as it comes.
    QList<Screen> screens = {{"dashboard", makeDashboard,
                              [](QWidget* screen) {
                                  QTest::mouseClick(screen->findChild<QToolButton*>("advancedSectionToggle"),
                                                    Qt::LeftButton);
                              }},
                             {"setup", makeSetup}};
    // `Screen` keeps its name as a `const char*`, so the bytes behind each name must outlive the
    // returned list. The arrays are kept in a static list that grows with every call.
    static QList<QByteArray> names;
    // Cards come first and chips after, each named by the text it shows. This is the text the
    // tests match when they press a launcher.
    for (const dashboard::LauncherCardSpec& card : dashboard::launcherCards()) {
        names << card.title.toLatin1();
        screens << Screen{names.last().constData(), card.open};
    }
    for (const dashboard::LauncherChipSpec& chip : dashboard::launcherChips()) {
        names << chip.label.toLatin1();
        screens << Screen{names.last().constData(), chip.open};
    }
    return screens;
}

} // namespace layout_pages
