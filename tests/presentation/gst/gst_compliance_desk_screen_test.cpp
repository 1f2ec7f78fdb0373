// The GST desk driven as an operator would: the month it reads (its first and last moments), the
// GSTR-1 table and the GSTR-3B blocks with their fallbacks and colours, the swipe and the keys
// between the two pages, the listing on the console, the report's preview and print with each
// outcome, an empty month and a failed load, and the way in from the dashboard.
#include "data/database_helper.h"
#include "domain/gst_return_texts.h"
#include "domain/money.h"
#include "presentation/gst/gst_chrome.h"
#include "presentation/gst/gst_compliance_desk_screen.h"
#include "presentation/gst/gst_report_preview_dialog.h"
#include "presentation/gst/gstr1_table_model.h"
#include "presentation/gst/swipe_pager.h"
#include "presentation/parties/ledger_screen_fixture.h"
#include "presentation/widgets/navigator.h"
#include "presentation/widgets/page_header.h"
#include "presentation/widgets/theme.h"
#include "support/fake_print_dialog.h"
#include "support/posting_scenarios.h"
#include "support/small_book.h"
#include "support/ui/dashboard_chips.h"
#include "support/ui/screen_driver.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>

using namespace testing_support;
using testing_support::ui::ScreenDriver;

namespace {

// Fixture for the GST desk, built on LedgerScreenTest. The clock is fixed at 31 Jan 2027 15:30, so
// the desk reads January 2027 unless a test moves it.
class GstDeskTest : public LedgerScreenTest {
protected:
    void SetUp() override {
        LedgerScreenTest::SetUp();
        // The preview dialog's hook is shared by every test, so it is cleared on both entry and
        // exit. Queued answers and recorded requests cannot leak between tests.
        GstReportPreviewDialog::testHook().reset();
        setNow(QDateTime(QDate(2027, 1, 31), QTime(15, 30)));
    }
    void TearDown() override {
        m_screen.reset();
        GstReportPreviewDialog::testHook().reset();
        LedgerScreenTest::TearDown();
    }

    // Assigning the new screen destroys any earlier one only after the new one is built. The
    // looping tests therefore reset m_screen at the end of each case.
    GstComplianceDeskScreen& open() {
        m_screen = std::make_unique<GstComplianceDeskScreen>();
        showScreen(*m_screen);
        m_driver = ScreenDriver(m_screen.get());
        return *m_screen;
    }

    // January 2027: a registered sale, a walk-in sale across states, a debit note (outward) and a
    // credit note (inward), a purchase, and documents just outside the month.
    void writeJanuary() {
        SmallBook book(db());
        // The quotes in the name are there to check escaping in the CSV listing.
        book.account(100001, "RAVI \"BIG\" STORES", "ASSETS", "CUSTOMER", 0.0, "33ABCDE1234F1Z5");
        // The supplier is given the state KERALA. The customer is given none, and the table later
        // shows TAMIL NADU for it.
        book.account(200001, "ASHOK SUPPLIES", "LIABILITIES", "SUPPLIER", 0.0, "33ZZZZZ9999Z1Z9", "KERALA");
        // The last list holds, first to third, the CGST, SGST and IGST that the table below
        // reports.
        book.document("PUR/1", "2027-01-02T10:00:00.000", "INWARD", 200001, 2360.0, {180, 180, 0, 0});
        const qint64 sale =
            book.document("INV/1", "2027-01-03T11:00:00.000", "OUTWARD", 100001, 1180.0, {90, 90, 0, 0});
        // An empty party makes a walk-in sale, shown as "Walk-In Customer" and B2C.
        book.document("INV/2", "2027-01-04T11:00:00.000", "OUTWARD", {}, 590.0, {0, 0, 90, 0});
        book.document("PRN/1", "2027-01-20T09:00:00.000", "OUTWARD", 200001, 236.0, {18, 18, 0, 0});
        // The credit note is inward and refers back to the sale INV/1.
        book.document("SRN/1", "2027-01-21T09:00:00.000", "INWARD", 100001, 118.0, {9, 9, 0, 0}, sale);
        // INV/0 lies one millisecond before January and INV/9 at February's first moment. Their
        // large amounts would show in any total they leaked into.
        book.document("INV/0", "2026-12-31T23:59:59.999", "OUTWARD", 100001, 9999.0, {500, 500, 0, 0});
        book.document("INV/9", "2027-02-01T00:00:00.000", "OUTWARD", 100001, 9999.0, {500, 500, 0, 0});
    }

    // The invoice numbers in the screen's row order.
    QStringList numbersListed() const {
        QStringList out;
        for (const gst::Gstr1Row& row : m_screen->gstr1Rows())
            out << row.invoiceNo;
        return out;
    }

    // Null if the table's model is not a Gstr1TableModel.
    Gstr1TableModel* model() const {
        return qobject_cast<Gstr1TableModel*>(m_driver.named<QTableView>("gstr1Table")->model());
    }
    QString cell(int row, int column) const { return model()->data(model()->index(row, column)).toString(); }
    QColor cellColour(int row, int column) const {
        return model()->data(model()->index(row, column), Qt::ForegroundRole).value<QColor>();
    }

    // A left-button drag sideways across `widget`, through the events a mouse sends.
    static void drag(QWidget* widget, int dx) {
        const QPoint from = widget->rect().center();
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
        // Five equal moves carry the pressed left button, so the widget sees a drag. For dx = -400
        // they reach -80, -160 and so on, and the release lands at -400.
        for (int step = 1; step <= 5; ++step) {
            const QPoint at = from + QPoint(dx * step / 5, 0);
            QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(widget, &move);
        }
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, from + QPoint(dx, 0));
    }

    // The pager holding the GSTR-1 page at index 0 and the GSTR-3B page at index 1.
    SwipePager* pager() const { return m_screen->tabController(); }

    std::unique_ptr<GstComplianceDeskScreen> m_screen;
    ScreenDriver m_driver{nullptr};
};

TEST_F(GstDeskTest, TheMonthRunsFromItsFirstMidnightToItsLastMoment) {
    struct Case {
        QDateTime now;
        QString first;  // the month's first moment
        QString last;   // its last millisecond
        QString before; // the millisecond before the month
        QString after;  // the first moment after it
    };
    // The second case is in a leap year, so its month ends on 29 February. The third starts at
    // midnight on the month's first day.
    const Case cases[] = {
        {{{2027, 1, 31}, {23, 59}},
         "2027-01-01T00:00:00.000",
         "2027-01-31T23:59:59.999",
         "2026-12-31T23:59:59.999",
         "2027-02-01T00:00:00.000"},
        {{{2028, 2, 10}, {9, 0}},
         "2028-02-01T00:00:00.000",
         "2028-02-29T23:59:59.999",
         "2028-01-31T23:59:59.999",
         "2028-03-01T00:00:00.000"},
        {{{2026, 12, 1}, {0, 0}},
         "2026-12-01T00:00:00.000",
         "2026-12-31T23:59:59.999123",
         "2026-11-30T23:59:59.999",
         "2027-01-01T00:00:00.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.toString(Qt::ISODate).toStdString());
        // Each case clears the documents, so earlier cases' documents do not count.
        db().execute("DELETE FROM inventory_vouchers");
        SmallBook book(db());
        book.document("FIRST", c.first, "OUTWARD", 1001, 118.0, {9, 9, 0, 0});
        book.document("LAST", c.last, "OUTWARD", 1001, 118.0, {9, 9, 0, 0});
        book.document("BEFORE", c.before, "OUTWARD", 1001, 118.0, {9, 9, 0, 0});
        book.document("AFTER", c.after, "OUTWARD", 1001, 118.0, {9, 9, 0, 0});
        // Of the two credit notes, only the one inside the month counts, giving input credit of
        // 4.50.
        book.document("CREDIT", c.last, "INWARD", 1001, 59.0, {4.5, 4.5, 0, 0});
        book.document("EARLY CREDIT", c.before, "INWARD", 1001, 59.0, {4.5, 4.5, 0, 0});
        setNow(c.now);
        open();
        // The desk's reference date is the clock's moment, not the month's first day.
        EXPECT_EQ(m_screen->periodReferenceDate(), c.now);
        EXPECT_EQ(numbersListed(), QStringList({"FIRST", "LAST"}));
        // 18.00 = 9 from FIRST + 9 from LAST. BEFORE and AFTER fall outside the month.
        EXPECT_EQ(m_driver.textOf("gstr3bOutCgst"), "₹18.00");
        EXPECT_EQ(m_driver.textOf("gstr3bItcSgst"), "₹4.50");
        // Destroyed before the next case moves the clock and opens a new desk.
        m_screen.reset();
    }
}

TEST_F(GstDeskTest, TheGstr1TableShowsEachOutwardDocumentWithItsFallbacksAndTotals) {
    writeJanuary();
    open();
    EXPECT_FALSE(m_screen->isLoading());
    // The inward PUR/1 and SRN/1 are left out, and so are INV/0 and INV/9, outside the month.
    EXPECT_EQ(numbersListed(), QStringList({"INV/1", "INV/2", "PRN/1"}));
    EXPECT_TRUE(m_driver.isShown("gstr1Table"));
    EXPECT_FALSE(m_driver.isShown("gstr1Empty"));
    EXPECT_EQ(m_driver.textOf("gstr1Caption"), "Section 4 & 5: Taxable Outward Supplies");
    EXPECT_TRUE(m_driver.isShown("gstr1PrintButton"));
    EXPECT_EQ(m_driver.textOf("gstr1PrintButton"), "PRINT REPORT");
    EXPECT_EQ(m_driver.textOf("gstr1ExportButton"), "EXPORT GSTR-1 TO EXCEL");

    const QStringList heads = {"Invoice No", "Party Name", "GSTIN Status", "POS",        "Taxable Amt",
                               "CGST",       "SGST",       "IGST",         "Gross Total"};
    auto* table = m_driver.named<QTableView>("gstr1Table");
    for (int c = 0; c < heads.size(); ++c)
        EXPECT_EQ(table->model()->headerData(c, Qt::Horizontal).toString(), heads[c]);
    // Taxable is gross less tax: 1180 - 180 = 1000, 590 - 90 = 500, 236 - 36 = 200. The totals row
    // sums each column, for example 1180 + 590 + 236 = 2006.
    const std::vector<QStringList> expected = {
        {"INV/1", "RAVI \"BIG\" STORES", "33ABCDE1234F1Z5", "TAMIL NADU", "₹1000.00", "₹90.00", "₹90.00",
         "₹0.00", "₹1180.00"},
        {"INV/2", "Walk-In Customer", "UNREGISTERED (B2C)", "TAMIL NADU", "₹500.00", "₹0.00", "₹0.00",
         "₹90.00", "₹590.00"},
        {"PRN/1", "ASHOK SUPPLIES", "33ZZZZZ9999Z1Z9", "KERALA", "₹200.00", "₹18.00", "₹18.00", "₹0.00",
         "₹236.00"},
        {"TOTALS", "", "", "", "₹1700.00", "₹108.00", "₹108.00", "₹90.00", "₹2006.00"},
    };
    ASSERT_EQ(table->model()->rowCount(), 4);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 9; ++c)
            EXPECT_EQ(cell(r, c), expected[r][c]) << "row " << r << " column " << c;
    // A GSTIN is drawn green, the B2C marker blue-grey, and the totals' gross in the accent blue.
    EXPECT_EQ(cellColour(0, Gstr1TableModel::GstinStatus), theme::kLedgerGreen);
    EXPECT_EQ(cellColour(1, Gstr1TableModel::GstinStatus), theme::kBlueGrey);
    EXPECT_EQ(cellColour(3, Gstr1TableModel::GrossTotal), theme::kAccentBlue);
    // The columns take the width in the proportions 1.8 : 2.5 : ... : 2.0.
    EXPECT_NEAR(double(table->columnWidth(1)) / table->columnWidth(0), 2.5 / 1.8, 0.03);
    EXPECT_NEAR(double(table->columnWidth(8)) / table->columnWidth(5), 2.0 / 1.4, 0.03);
}

TEST_F(GstDeskTest, TheGstr3bPageSumsOutwardTaxAndInputCreditAndIsReachedByASwipe) {
    writeJanuary();
    open();
    EXPECT_EQ(pager()->currentIndex(), 0);
    EXPECT_TRUE(m_driver.isShown("gstr1Table"));
    // A 400-pixel drag to the left moves to the GSTR-3B page. Its x of 0 shows the page has
    // settled in place.
    drag(m_driver.named<QTableView>("gstr1Table")->viewport(), -400);
    EXPECT_EQ(pager()->currentIndex(), 1);
    EXPECT_EQ(pager()->currentPage()->objectName(), "gstr3bPage");
    EXPECT_EQ(pager()->currentPage()->x(), 0);

    const std::pair<const char*, const char*> shown[] = {
        // The debit note counts as outward supply; the credit note and the purchase as input credit.
        {"gstr3bOutIgst", "₹90.00"}, {"gstr3bOutCgst", "₹108.00"}, {"gstr3bOutSgst", "₹108.00"},
        {"gstr3bItcIgst", "₹0.00"},  {"gstr3bItcCgst", "₹189.00"}, {"gstr3bItcSgst", "₹189.00"},
    };
    // Output CGST 108 = 90 from INV/1 + 18 from PRN/1. Credit CGST 189 = 180 from PUR/1 + 9 from
    // SRN/1.
    for (const auto& [name, text] : shown)
        EXPECT_EQ(m_driver.textOf(name), QString::fromUtf8(text)) << name;
    EXPECT_EQ(m_driver.textOf("gstr3bOutwardTitle"),
              "3.1 Details of Outward Supplies (Output Tax Liabilities)");
    EXPECT_EQ(m_driver.textOf("gstr3bItcTitle"), "4. Eligible Input Tax Credit (ITC Ledger Status)");
    EXPECT_EQ(m_driver.textOf("gstr3bOutIgstLabel"), "Integrated Tax (IGST Pool)");
    EXPECT_EQ(m_driver.textOf("gstr3bItcSgstLabel"), "Available SGST Credit");

    // A short drag springs back; one the other way returns to the first page.
    drag(pager()->currentPage(), 40);
    EXPECT_EQ(pager()->currentIndex(), 1);
    EXPECT_EQ(pager()->currentPage()->x(), 0);
    // A 400-pixel drag to the right goes back one page.
    drag(pager()->currentPage(), 400);
    EXPECT_EQ(pager()->currentIndex(), 0);
    // Nothing lies before the first page.
    drag(pager()->currentPage(), 400);
    EXPECT_EQ(pager()->currentIndex(), 0);
    // A zero offset shows the refused drag leaves no partial displacement.
    EXPECT_EQ(pager()->offset(), 0);
}

// A book under VAT or sales tax: each outward document's row holds the tax the document stored and
// a taxable value net of it; the summary page holds the stored output and input tax under the
// regime's own name, at the company's mark and places. The second book (at more places) keeps the
// first one's documents of the month, which it shows at its own mark and places.
TEST_F(GstDeskTest, TheDeskOfABookOutsideIndiaShowsTheStoredTaxPerDocumentAndInTotal) {
    // One book per regime, with its currency code, mark, decimal places, product rate and tax
    // name.
    struct Book {
        const char* regime;
        const char* currency;
        const char* mark;
        int places;
        double rate;
        const char* tax;
    };
    const Book books[] = {{"US_SALES_TAX", "USD", "$", 2, 8.25, "Sales Tax"},
                          {"UAE_VAT", "OMR", "RO", 3, 5.0, "VAT"}};
    for (const Book& b : books) {
        SCOPED_TRACE(b.regime);
        // The profile is set before documents are written and the desk opened. The second pass
        // overwrites it but keeps the first pass's documents.
        DatabaseHelper::instance().updateCompanyProfileFields({{"tax_regime", b.regime},
                                                               {"currency_code", b.currency},
                                                               {"currency_symbol", b.mark},
                                                               {"decimal_places", b.places}});
        const qint64 item = addProduct(QStringLiteral("TEA %1").arg(b.currency), 0.0, 0.0, 0.0, b.rate);
        // Seven units at 1.215 are bought for cash, with the total rounded to the book's places.
        DatabaseHelper::instance().executePurchaseAndAddStock(
            "CASH", {{{"id", item}, {"qty", 7}, {"cost", 1.215}, {"name", "TEA"}}}, std::nullopt,
            std::nullopt, "2027-01-10T00:00:00.000", money::round(7 * 1.215, b.places), "", true,
            "2027-01-10T00:00:00.000");
        // Two sales of the same product at the book's rate, giving outward documents with stored
        // tax.
        recordSale(db(), {{item, 2, 2.105, b.rate}});
        recordSale(db(), {{item, 3, 1.999, b.rate}});
        open();
        // The page names the book's own tax, never GST.
        EXPECT_EQ(m_screen->findChild<PageHeader*>()->title(),
                  QString::fromLatin1(b.tax).toUpper() + QStringLiteral(" REPORT"));

        // Formats an amount with the book's mark and places.
        const auto text = [&b](double amount) { return money::text(amount, {b.mark, b.places}); };
        // Expected cells come from the stored values. A row stored with total 10.00 and tax 0.76
        // would show a taxable 9.24, a tax of 0.76 and a gross of 10.00.
        const sqlite::RowSet outward = db().rawQuery("SELECT total_amount, vat_total FROM inventory_vouchers "
                                                     "WHERE voucher_direction = 'OUTWARD' ORDER BY id");
        // The row count of documents excludes the totals row, which sits at that index.
        ASSERT_EQ(model()->documentRows(), outward.size());
        double taxable = 0.0, vat = 0.0, gross = 0.0;
        for (int row = 0; row < outward.size(); ++row) {
            const double total = outward.at(row).value("total_amount").toDouble();
            const double tax = outward.at(row).value("vat_total").toDouble();
            ASSERT_GT(tax, 0.0);
            EXPECT_EQ(cell(row, Gstr1TableModel::Taxable), text(total - tax));
            // The single stored tax goes in the CGST column, whose header becomes the tax's name.
            EXPECT_EQ(cell(row, Gstr1TableModel::Cgst), text(tax));
            EXPECT_EQ(cell(row, Gstr1TableModel::GrossTotal), text(total));
            taxable += total - tax;
            vat += tax;
            gross += total;
        }
        const int totals = model()->documentRows();
        EXPECT_EQ(cell(totals, Gstr1TableModel::Taxable), text(taxable));
        EXPECT_EQ(cell(totals, Gstr1TableModel::Cgst), text(vat));
        EXPECT_EQ(cell(totals, Gstr1TableModel::GrossTotal), text(gross));
        EXPECT_EQ(model()->headerData(Gstr1TableModel::Cgst, Qt::Horizontal).toString(), b.tax);
        const QTableView* table = m_driver.named<QTableView>("gstr1Table");
        // The SGST and IGST columns are hidden in these books.
        EXPECT_TRUE(table->isColumnHidden(Gstr1TableModel::Sgst));
        EXPECT_TRUE(table->isColumnHidden(Gstr1TableModel::Igst));

        // Input tax is the stored tax summed over inward documents.
        const double input = db().rawQueryFirst("SELECT SUM(vat_total) AS vat FROM inventory_vouchers WHERE "
                                                "voucher_direction = 'INWARD'")
                                 .value("vat")
                                 .toDouble();
        ASSERT_GT(input, 0.0);
        EXPECT_EQ(m_driver.textOf("gstr3bOutTax"), text(vat));
        EXPECT_EQ(m_driver.textOf("gstr3bItcTax"), text(input));
        EXPECT_EQ(m_driver.textOf("gstr3bOutTaxLabel"), QStringLiteral("Output ") + b.tax);
        EXPECT_EQ(m_driver.textOf("gstr3bItcTaxLabel"), QStringLiteral("Available %1 Credit").arg(b.tax));
        // The GST blocks' containers are hidden within the screen.
        for (const char* head : {"gstr3bOutIgst", "gstr3bOutCgst", "gstr3bItcSgst"})
            EXPECT_FALSE(m_driver.named<QLabel>(head)->parentWidget()->isVisibleTo(m_screen.get())) << head;
    }
}

TEST_F(GstDeskTest, KeysStepBetweenThePagesAndNoControlSwitchesThem) {
    writeJanuary();
    open();
    // The window is activated and the screen focused, so the key presses reach it.
    m_driver.activate();
    m_screen->setFocus();
    // The second Right stays on page 1, since there is no page after it. PageDown and PageUp step
    // the same way as Right and Left.
    const std::pair<Qt::Key, int> steps[] = {
        {Qt::Key_Right, 1}, {Qt::Key_Right, 1}, {Qt::Key_Left, 0}, {Qt::Key_PageDown, 1}, {Qt::Key_PageUp, 0},
    };
    for (const auto& [key, page] : steps) {
        m_driver.press(key);
        EXPECT_EQ(pager()->currentIndex(), page) << key;
    }
    // There is no tab bar and no "3B" button: only a swipe or a key changes the page.
    EXPECT_EQ(m_screen->findChild<QTabBar*>(), nullptr);
    for (QPushButton* b : m_screen->findChildren<QPushButton*>())
        EXPECT_FALSE(b->text().contains("3B")) << b->text().toStdString();
}

TEST_F(GstDeskTest, AnEmptyMonthShowsTheMessageWithoutButtonsAndZerosOnGstr3b) {
    // The only document lies in February, outside the month the desk reads.
    SmallBook(db()).document("INV/9", "2027-02-01T00:00:00.000", "OUTWARD", 1001, 118.0, {9, 9, 0, 0});
    open();
    EXPECT_TRUE(m_screen->gstr1Rows().isEmpty());
    EXPECT_TRUE(m_driver.isShown("gstr1Empty"));
    EXPECT_EQ(m_driver.textOf("gstr1Empty"), "No sales records logged matching this tax cycle period.");
    EXPECT_FALSE(m_driver.isShown("gstr1PrintButton"));
    EXPECT_FALSE(m_driver.isShown("gstr1ExportButton"));
    EXPECT_FALSE(m_driver.isShown("gstr1Table"));
    // The swipe also works from the empty-month message.
    drag(m_driver.named<QWidget>("gstr1Empty"), -400);
    ASSERT_EQ(pager()->currentIndex(), 1);
    for (const char* name : {"gstr3bOutIgst", "gstr3bOutCgst", "gstr3bOutSgst", "gstr3bItcIgst",
                             "gstr3bItcCgst", "gstr3bItcSgst"}) {
        EXPECT_TRUE(m_driver.isShown(name)) << name;
        EXPECT_EQ(m_driver.textOf(name), "₹0.00") << name;
    }
    // An empty month writes nothing to the console; only a failure does.
    EXPECT_TRUE(consoleLines().isEmpty());
}

TEST_F(GstDeskTest, TheListingGoesToTheConsoleLineByLine) {
    writeJanuary();
    // A comma in a GSTIN and in a state keeps to its own column.
    db().execute("UPDATE chart_of_accounts SET gstin = ?, state_region = ? WHERE code = 200001",
                 {"33ZZ,9", "KERALA, SOUTH"});
    open();
    // The console is cleared, so only the export's lines are compared.
    clearConsole();
    m_driver.click("gstr1ExportButton");
    // The name is always quoted, with its inner quotes doubled. Other fields are quoted only when
    // they hold a comma. Amounts carry no currency mark.
    EXPECT_EQ(
        consoleLines(),
        QStringList(
            {"=== EXCEL CSV PAYLOAD GENERATED SHAPE ===",
             "Invoice No,Party/Customer Name,GSTIN Status,Place of Supply,Taxable Amount,CGST,SGST,IGST,"
             "Gross Total Value",
             "INV/1,\"RAVI \"\"BIG\"\" STORES\",33ABCDE1234F1Z5,TAMIL NADU,1000.00,90.00,90.00,0.00,1180.00",
             "INV/2,\"Walk-In Customer\",UNREGISTERED (B2C),TAMIL NADU,500.00,0.00,0.00,90.00,590.00",
             "PRN/1,\"ASHOK SUPPLIES\",\"33ZZ,9\",\"KERALA, SOUTH\",200.00,18.00,18.00,0.00,236.00",
             "TOTAL SUMMARY,,,,1700.00,108.00,108.00,90.00,2006.00"}));
    EXPECT_EQ(snackText(m_screen.get()),
              "📊 GSTR-1 Excel Spreadsheet generated successfully! Output compiled to console log trace.");
    EXPECT_EQ(snackColour(m_screen.get()), theme::kNoticeSuccess);
}

TEST_F(GstDeskTest, PrintPreviewsTheReportAndReportsOnlyWhatThePrintDialogDid) {
    writeJanuary();
    struct Case {
        const char* label;
        bool proceed;
        bool printed;
        std::optional<QString> failure;
        int jobs;
        QString message;
    };
    // A preview cancelled prints nothing and says nothing. A dialog closed without printing leaves
    // a job but no message. A printer failure reports its own text.
    const Case cases[] = {
        {"cancelled in the preview", false, true, {}, 0, ""},
        {"printed", true, true, {}, 1, "🖨️ Document payload sent cleanly to system spool driver!"},
        {"print dialog closed", true, false, {}, 1, ""},
        {"printer failed", true, true, QString("printer offline"), 1,
         "Print execution failure trace: printer offline"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The fake print dialog stands in for the real one only within each case's scope.
        ScopedFakePrintDialog printer;
        printer.script().printed = c.printed;
        printer.script().failWith = c.failure;
        GstReportPreviewDialog::testHook().reset();
        // The preview's answer is queued before the click that shows it.
        GstReportPreviewDialog::testHook().answerNext(c.proceed);
        open();
        m_driver.click("gstr1PrintButton");
        ASSERT_EQ(GstReportPreviewDialog::testHook().asked().size(), 1);
        const ReportPreviewRequest& asked = GstReportPreviewDialog::testHook().asked().first();
        EXPECT_EQ(asked.title, "INVOICE TAX AUDIT PRINT SPOOL");
        // The report text is exactly what gst::gstr1Report builds from the desk's rows and the
        // reference day.
        EXPECT_EQ(asked.report, gst::gstr1Report(m_screen->gstr1Rows(), QDate(2027, 1, 31)));
        EXPECT_TRUE(asked.report.contains("PERIOD: JANUARY 2027"));
        EXPECT_TRUE(asked.report.contains("RAVI \"BIG\" STORES"));
        EXPECT_TRUE(asked.report.contains("B2C RETAIL"));
        // The count is 0 when the preview was cancelled and 1 in every other case.
        ASSERT_EQ(printer.jobs().size(), c.jobs);
        if (c.jobs) {
            EXPECT_EQ(printer.jobs()[0].jobName, "GSTR1_Audit_Report.pdf");
            EXPECT_TRUE(printer.jobs()[0].pdf.startsWith("%PDF"));
        }
        EXPECT_EQ(snackText(m_screen.get()), c.message);
        if (!c.message.isEmpty()) {
            // A failure message uses the on-surface colour and success uses the info colour.
            EXPECT_EQ(snackColour(m_screen.get()), c.failure ? theme::kOnSurface : theme::kNoticeInfo);
        }
        // Each case opens a new desk under its own fake printer.
        m_screen.reset();
    }
}

TEST_F(GstDeskTest, AFailedLoadWritesTheConsoleAndShowsAnEmptyMonth) {
    writeJanuary();
    // Renaming the documents table makes the desk's load fail. The table is restored at the end of
    // the test.
    db().execute("ALTER TABLE inventory_vouchers RENAME TO documents_away");
    open();
    EXPECT_FALSE(m_screen->isLoading());
    // Exactly one console line records the failure. The desk then shows the empty month and zeros,
    // with no snack.
    ASSERT_EQ(consoleLines().size(), 1);
    EXPECT_TRUE(consoleLines().first().startsWith("GST Metrics calculation error: "))
        << consoleLines().first().toStdString();
    EXPECT_TRUE(m_driver.isShown("gstr1Empty"));
    EXPECT_EQ(m_driver.textOf("gstr3bOutCgst"), "₹0.00");
    EXPECT_EQ(snackText(m_screen.get()), "");
    db().execute("ALTER TABLE documents_away RENAME TO inventory_vouchers");
}

TEST_F(GstDeskTest, ThePreviewClosesOnCancelEscapeOrAClickBesideItAndProceedsOnItsButton) {
    writeJanuary();
    open();
    const QString report = gst::gstr1Report(m_screen->gstr1Rows(), QDate(2027, 1, 31));
    enum class Act { cancel, escape, outside, proceed };
    for (Act act : {Act::cancel, Act::escape, Act::outside, Act::proceed}) {
        // Each action runs on a new dialog built directly, with the same report.
        GstReportPreviewDialog dialog(m_screen.get(), report);
        dialog.show();
        // The dialog must be exposed before it can take clicks and keys.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_EQ(dialog.reportBox()->toPlainText(), report);
        EXPECT_EQ(dialog.reportBox()->lineWrapMode(), QPlainTextEdit::NoWrap);
        EXPECT_TRUE(dialog.reportBox()->isReadOnly());
        EXPECT_LE(dialog.reportBox()->height(), 400);
        EXPECT_TRUE(QFontInfo(dialog.reportBox()->font()).fixedPitch());
        ScreenDriver in(&dialog);
        switch (act) {
        case Act::cancel:
            in.click("gstPreviewCancel");
            break;
        case Act::escape:
            QTest::keyClick(&dialog, Qt::Key_Escape);
            break;
        case Act::outside:
            // A click at (4, 4), near the dialog's top-left corner, stands for a click beside the
            // preview.
            QTest::mouseClick(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
            break;
        case Act::proceed:
            in.click("gstPreviewProceed");
            break;
        }
        EXPECT_FALSE(dialog.isVisible());
        // Only the proceed button accepts. Cancel, Escape and the click beside it all reject.
        EXPECT_EQ(dialog.result(), act == Act::proceed ? QDialog::Accepted : QDialog::Rejected) << int(act);
    }
}

TEST(GstDeskLook, TheStyleSheetNamesOnlyColoursOfTheTheme) {
    const QString sheet = gstStyleSheet();
    // No '@' followed by a letter may remain in the sheet. The theme's ledger green must appear in
    // upper-case hex.
    EXPECT_FALSE(sheet.contains(QRegularExpression(QStringLiteral(R"(@[A-Za-z])")))) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(theme::kLedgerGreen.name(QColor::HexRgb).toUpper()));
}

TEST_F(GstDeskTest, TheDashboardsGstChipOpensTheDesk) {
    writeJanuary();
    Navigator nav;
    // Reached through the dashboard chip labelled "GSTR-1 / GSTR-3B". It shows the three outward
    // documents of January, and back returns to the dashboard alone.
    auto* desk = qobject_cast<GstComplianceDeskScreen*>(ui::openFromDashboardChip(nav, "GSTR-1 / GSTR-3B"));
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(desk->gstr1Rows().size(), 3);
    ScreenDriver(desk).click("pageHeaderBack");
    EXPECT_EQ(nav.depth(), 1);
}

} // namespace
