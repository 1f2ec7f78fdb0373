// The registers' detail views: the duplicate-invoice sheet read afresh when a sales row is tapped
// (lines, party, stored tax summary at the company's decimals), the purchase detail dialog with its
// regime's tax footer, and both print buttons printing the stored document under its kind's A4 job
// name, its stored lines read back from the PDF; a failing print says "Reprint error.".
#include "presentation/registers/register_screen_fixture.h"

#include "support/pdf_lines.h"
#include "support/pdf_reading.h"

#include <QApplication>

using namespace testing_support;

namespace {

// Joins each row's label and amount with one space, keeping row order, so a row labelled "Taxable
// Subtotal:" with amount "₹200.00" reads "Taxable Subtotal: ₹200.00"; the label carries its own
// colon, and an empty row list gives an empty list.
QStringList summaryTexts(const QList<registers::SummaryRow>& rows) {
    QStringList out;
    for (const registers::SummaryRow& r : rows)
        out << r.label + QLatin1Char(' ') + r.amount;
    return out;
}

// Each test starts with one customer who has a phone number, one supplier and one product; the
// members hold the codes those helpers return, and the documents below refer to them as party and
// item.
class RegisterDetailTest : public RegisterScreenTest {
protected:
    void SetUp() override {
        RegisterScreenTest::SetUp();
        m_customer = addCustomer("MEENA TRADERS");
        // The phone is stored on the customer's chart-of-accounts row so the sheet has a phone
        // line to show; the code is bound as a parameter.
        db().execute("UPDATE chart_of_accounts SET phone = '9840012345' WHERE code = ?", {m_customer});
        m_supplier = addSupplier("SUPPLIES CO");
        m_widget = addProduct("WIDGET", 60.0, 100.0, 10);
    }
    // The sale of 2 x 100.00 at 18 % within the state.
    qint64 sale(const QVariant& party) {
        // The stored total is 200 taxable plus 18 CGST plus 18 SGST, so 236. Outward documents in
        // this file pass -1 to item() and inward ones pass +1.
        SmallBook book(db());
        const qint64 id = book.document("INV/26-27/0001", "2026-12-10T11:00:00.000", "OUTWARD", party, 236.0,
                                        {.cgst = 18.0, .sgst = 18.0});
        book.item(id, m_widget, "WIDGET", 2, -1, 100.0, 60.0, 18.0);
        return id;
    }
    // Clicking a sales row reads the sheet, so the busy flag must be down again once the read
    // succeeds. The hook records every sheet it was asked to show, and the last entry is the one
    // just opened. Without a prior answerNext(true) the sheet is closed without printing.
    const registers::DuplicateInvoice& tapForSheet(int row = 0) {
        clickRow(row);
        EXPECT_FALSE(screen().isLoading());
        const auto& asked = DuplicateInvoiceSheet::testHook().asked();
        EXPECT_FALSE(asked.isEmpty());
        return asked.last();
    }
    // Unlike the sales sheet, there is no busy-flag check here, because the purchase detail raises
    // none.
    const registers::PurchaseDetail& tapForDetail(int row = 0) {
        clickRow(row);
        const auto& asked = PurchaseDetailDialog::testHook().asked();
        EXPECT_FALSE(asked.isEmpty());
        return asked.last();
    }
    // Decodes the PDF of the chosen print job into its text lines; the index counts jobs in the
    // order they were printed.
    QStringList printedLines(int job = 0) const { return pdfLines(PdfReading(m_print.jobs().at(job).pdf)); }
    // True when some single line contains every word as a substring, in any order; an empty word
    // list matches as soon as there is any line, and no lines gives false.
    static bool hasLine(const QStringList& lines, const QStringList& words) {
        for (const QString& line : lines) {
            bool all = true;
            for (const QString& w : words)
                all = all && line.contains(w);
            if (all)
                return true;
        }
        return false;
    }

    qint64 m_customer = 0, m_supplier = 0, m_widget = 0;
};

TEST_F(RegisterDetailTest, TheSheetOfASaleShowsItsLinesAndTheStoredSummaryAtTheCompanysDecimals) {
    sale(m_customer);
    open<SalesReportScreen>();
    const registers::DuplicateInvoice& sheet = tapForSheet();
    EXPECT_EQ(sheet.companyName, "ACME TRADERS");
    EXPECT_EQ(sheet.number, "INV/26-27/0001");
    EXPECT_EQ(sheet.date, "2026-12-10");
    EXPECT_EQ(sheet.billTo, "MEENA TRADERS");
    EXPECT_EQ(sheet.phoneLine.value_or(""), "Phone: +91 9840012345");
    ASSERT_EQ(sheet.lines.size(), 1);
    EXPECT_EQ(sheet.lines[0].taxText, "Tax Config Rate: 18.0%");
    EXPECT_EQ(sheet.lines[0].rate, "₹100.00");
    EXPECT_EQ(sheet.lines[0].qty, "2 PCS");
    EXPECT_EQ(sheet.lines[0].total, "₹200.00");
    EXPECT_EQ(summaryTexts(sheet.summary),
              QStringList({"Taxable Subtotal: ₹200.00", "CGST Central: ₹18.00", "SGST State: ₹18.00",
                           "NET INCLUSIVE TOTAL: ₹236.00"}));

    // Changing the company's places and reopening the screen proves the sheet is read afresh on
    // each tap: 200.00 becomes 200 and 18.00 becomes 18.
    db().execute("UPDATE company_profile SET decimal_places = 0");
    open<SalesReportScreen>();
    const registers::DuplicateInvoice& whole = tapForSheet();
    EXPECT_EQ(summaryTexts(whole.summary), QStringList({"Taxable Subtotal: ₹200", "CGST Central: ₹18",
                                                        "SGST State: ₹18", "NET INCLUSIVE TOTAL: ₹236"}));
    EXPECT_EQ(whole.lines[0].rate, "₹100") << "the lines keep the company's places too";
}

TEST_F(RegisterDetailTest, WalkInAndMissingPartiesAndADefaultRate) {
    struct Case {
        const char* name;
        QVariant party;
    };
    // A missing party, the cash account and a code with no account row all fall back to the same
    // walk-in name with no phone line.
    for (const Case& c : {Case{"no party", QVariant()}, Case{"the cash account", 1001},
                          Case{"an account that is gone", 100999}}) {
        SCOPED_TRACE(c.name);
        // Emptying both tables leaves each case's sale as the only row, so row 0 is always that
        // case's document.
        db().execute("DELETE FROM inventory_voucher_items");
        db().execute("DELETE FROM inventory_vouchers");
        const qint64 id = sale(c.party);
        // The stored line rate is nulled, yet the expected text still reads 18.0%.
        db().execute("UPDATE inventory_voucher_items SET tax_rate = NULL WHERE voucher_id = ?", {id});
        open<SalesReportScreen>();
        const registers::DuplicateInvoice& sheet = tapForSheet();
        EXPECT_EQ(sheet.billTo, "Counter Cash Walk-in");
        EXPECT_FALSE(sheet.phoneLine.has_value());
        ASSERT_EQ(sheet.lines.size(), 1);
        EXPECT_EQ(sheet.lines[0].taxText, "Tax Config Rate: 18.0%");
    }
}

TEST_F(RegisterDetailTest, ADebitNoteOpensTheSameSheetWithItsSupplier) {
    SmallBook book(db());
    const qint64 bill =
        book.document("PUR/26-27/0001", "2026-12-01T10:00:00.000", "INWARD", m_supplier, 118.0);
    // A purchase return is stored as an outward document that points back at the bill and is
    // settled on credit; 50 plus 4.5 CGST plus 4.5 SGST gives 59. It opens the same sheet as a
    // sale, billed to the supplier.
    const qint64 note = book.document("PRN/26-27/0001", "2026-12-11T10:00:00.000", "OUTWARD", m_supplier,
                                      59.0, {.cgst = 4.5, .sgst = 4.5}, bill, "CREDIT");
    book.item(note, m_widget, "WIDGET", 1, -1, 50.0, 50.0, 18.0);
    open<SalesReportScreen>();
    const registers::DuplicateInvoice& sheet = tapForSheet();
    EXPECT_EQ(sheet.number, "PRN/26-27/0001");
    EXPECT_EQ(sheet.billTo, "SUPPLIES CO");
    EXPECT_EQ(sheet.payment, "PAYMENT: CREDIT");

    // Answering the next sheet with true presses its print button. The job name is the kind's name
    // followed by the number with each slash turned into an underscore, so "PRN/26-27/0001"
    // becomes "PRN_26-27_0001".
    DuplicateInvoiceSheet::testHook().answerNext(true);
    tapForSheet();
    ASSERT_EQ(m_print.jobs().size(), 1);
    EXPECT_EQ(m_print.jobs()[0].jobName, "DEBITNOTE(PURCHASERETURN)_PRN_26-27_0001.pdf");
    EXPECT_TRUE(hasLine(printedLines(), {"WIDGET", "50.00"})) << printedLines().join('\n').toStdString();
}

TEST_F(RegisterDetailTest, EnterOnTheCurrentRowOpensItsSheet) {
    sale(m_customer);
    open<SalesReportScreen>();
    auto* view = driver().named<QListView>(name("List"));
    view->setFocus();
    // With no current index, Return must open nothing; the second half sets row 0 current and
    // checks that the Enter key opens its sheet too.
    view->setCurrentIndex({});
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_TRUE(DuplicateInvoiceSheet::testHook().asked().isEmpty()) << "no current row, nothing opens";

    view->setCurrentIndex(view->model()->index(0, 0));
    QTest::keyClick(view, Qt::Key_Enter);
    ASSERT_EQ(DuplicateInvoiceSheet::testHook().asked().size(), 1);
    EXPECT_EQ(DuplicateInvoiceSheet::testHook().asked().last().number, "INV/26-27/0001");
}

TEST_F(RegisterDetailTest, TheSheetsPrintButtonPrintsTheStoredSale) {
    sale(m_customer);
    open<SalesReportScreen>();
    // This first tap has no answer queued, so the sheet closes and nothing prints.
    tapForSheet();
    EXPECT_TRUE(m_print.jobs().isEmpty()) << "closing the sheet prints nothing";
    DuplicateInvoiceSheet::testHook().answerNext(true);
    tapForSheet();
    ASSERT_EQ(m_print.jobs().size(), 1);
    EXPECT_EQ(m_print.jobs()[0].jobName, "TAXINVOICE_INV_26-27_0001.pdf");
    const QStringList lines = printedLines();
    EXPECT_TRUE(hasLine(lines, {"WIDGET", "PCS", "100.00", "200.00"})) << lines.join('\n').toStdString();
    EXPECT_TRUE(hasLine(lines, {"MEENA TRADERS"})) << lines.join('\n').toStdString();
    // A successful print leaves no snack message.
    EXPECT_TRUE(snackText().isEmpty());
}

TEST_F(RegisterDetailTest, AFailingPrintSaysReprintError) {
    sale({});
    // The scripted printer fails every job with this message, which the screen replaces with its
    // own fixed error text in the error colour.
    m_print.script().failWith = QStringLiteral("printer unplugged");
    open<SalesReportScreen>();
    DuplicateInvoiceSheet::testHook().answerNext(true);
    tapForSheet();
    EXPECT_EQ(snackText(), "Reprint error.");
    EXPECT_EQ(snackColour(), theme::kNoticeError);
}

TEST_F(RegisterDetailTest, AFailedSheetReadKeepsTheSpinnerAndShowsNoSheet) {
    sale(m_customer);
    open<SalesReportScreen>();
    // Renaming the line table makes the sheet's read fail, so the spinner stays up, no sheet is
    // shown and the failure goes to the console with its fixed prefix.
    db().execute("ALTER TABLE inventory_voucher_items RENAME TO gone");
    clickRow(0);
    EXPECT_TRUE(screen().isLoading());
    EXPECT_TRUE(DuplicateInvoiceSheet::testHook().asked().isEmpty());
    ASSERT_FALSE(consoleLines().isEmpty());
    EXPECT_TRUE(consoleLines().last().startsWith("Sales register sheet read failed: "));
    // Restores the original table name after the checks.
    db().execute("ALTER TABLE gone RENAME TO inventory_voucher_items");
}

TEST_F(RegisterDetailTest, ThePurchaseFooterFollowsTheStoredRegime) {
    struct Case {
        const char* name;
        QVariant regime;
        double vat;
        QStringList footer;
    };
    // Ten units at 100 give 1000 taxable; the 5 % line rate gives 50 of tax and a total of 1050.
    // The VAT cases print the stored VAT amount under the regime's own label, a zero VAT leaves
    // only the total, and Indian GST prints the stored CGST and SGST halves of 25 each.
    const QList<Case> cases = {
        {"UAE VAT", "UAE_VAT", 50.0, {"Purchase Input VAT (5%): ₹50.00", "TOTAL PURCHASE: ₹1050.00"}},
        {"US sales tax",
         "US_SALES_TAX",
         50.0,
         {"Purchase Input Sales Tax (5%): ₹50.00", "TOTAL PURCHASE: ₹1050.00"}},
        {"no VAT", "UAE_VAT", 0.0, {"TOTAL PURCHASE: ₹1050.00"}},
        {"Indian GST",
         "INDIAN_GST",
         50.0,
         {"CGST (Central Split Tax): ₹25.00", "SGST (State Split Tax): ₹25.00", "TOTAL PURCHASE: ₹1050.00"}},
        // The schema keeps tax_regime NOT NULL, so a missing regime is a rule test's case only.
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db().execute("DELETE FROM inventory_voucher_items");
        db().execute("DELETE FROM inventory_vouchers");
        SmallBook book(db());
        const qint64 id = book.document("PUR/26-27/0001", "2026-12-01T10:00:00.000", "INWARD", m_supplier,
                                        1050.0, {.cgst = 25.0, .sgst = 25.0, .vat = c.vat});
        book.item(id, m_widget, "WIDGET", 10, +1, 100.0, 100.0, 5.0);
        // The regime is overwritten after insertion, so the footer follows the stored regime
        // column rather than any other setting.
        db().execute("UPDATE inventory_vouchers SET tax_regime = ? WHERE id = ?", {c.regime, id});
        open<PurchaseReportScreen>();
        const registers::PurchaseDetail& d = tapForDetail();
        EXPECT_EQ(summaryTexts(d.footer), c.footer);
        EXPECT_EQ(d.client, "Client Account: SUPPLIES CO");
        EXPECT_EQ(d.settlement, "Settlement Mode: CASH | Region State: TAMIL NADU");
        ASSERT_EQ(d.lines.size(), 1);
        // Purchase quantities show one decimal place, while the rate and the line's tax of 5 % of
        // 1000 show the currency's two places.
        EXPECT_EQ(d.lines[0].qty, "10.0");
        EXPECT_EQ(d.lines[0].rate, "₹100.00");
        EXPECT_EQ(d.lines[0].tax, "₹50.00");
    }
}

TEST_F(RegisterDetailTest, AnOpeningStockDocumentAndItsReprint) {
    SmallBook book(db());
    // A document with no party and no tax; its detail names the walk-in cash customer and shows
    // the LOCAL ZONE region instead of the supplier's state.
    const qint64 id = book.document("IV-OP-654321", "2026-12-02T09:00:00.000", "INWARD", {}, 600.0);
    book.item(id, m_widget, "WIDGET", 10, +1, 60.0, 60.0, 18.0);
    PurchaseReportScreen& s = open<PurchaseReportScreen>();
    const registers::PurchaseDetail& d = tapForDetail();
    EXPECT_EQ(d.number, "Purchase Serial Code: IV-OP-654321");
    EXPECT_EQ(d.client, "Client Account: Walk-in / Cash Customer");
    EXPECT_EQ(d.settlement, "Settlement Mode: CASH | Region State: LOCAL ZONE");
    EXPECT_EQ(summaryTexts(d.footer), QStringList{"TOTAL PURCHASE: ₹600.00"});
    EXPECT_TRUE(m_print.jobs().isEmpty()) << "DISMISS prints nothing";

    PurchaseDetailDialog::testHook().answerNext(PurchaseDetailDialog::Choice::Reprint);
    tapForDetail();
    // The reprint runs after an event-loop turn, so the test waits for the reprinting flag to drop
    // before counting jobs.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !s.isReprinting(); }));
    ASSERT_EQ(m_print.jobs().size(), 1);
    // With no stored tax, an inward document prints under the inbound-voucher kind rather than as
    // a purchase bill.
    EXPECT_EQ(m_print.jobs()[0].jobName, "INBOUNDVOUCHER_IV-OP-654321.pdf") << "no stored tax";
    EXPECT_TRUE(hasLine(printedLines(), {"WIDGET", "10", "60.00", "600.00"}))
        << printedLines().join('\n').toStdString();
    EXPECT_TRUE(snackText().isEmpty());
}

TEST_F(RegisterDetailTest, TheReprintPrintsEachInwardKindUnderItsJobName) {
    SmallBook book(db());
    const qint64 sold =
        book.document("INV/26-27/0007", "2026-12-01T10:00:00.000", "OUTWARD", m_customer, 118.0);
    const qint64 bill = book.document("PUR/26-27/0003", "2026-12-02T10:00:00.000", "INWARD", m_supplier,
                                      1180.0, {.cgst = 90.0, .sgst = 90.0});
    // The supplier's own bill number and date sit beside our voucher number and date; the printed
    // copy is expected to show both numbers and the supplier's date.
    db().execute("UPDATE inventory_vouchers SET bill_no = 'SUP/77', bill_date = '2026-11-30T00:00:00.000' "
                 "WHERE id = ?",
                 {bill});
    book.item(bill, m_widget, "WIDGET", 10, +1, 100.0, 100.0, 18.0);
    // A sales return is an inward credit-note document that refers back to the sale; its 18 of
    // IGST on 100 gives 118.
    const qint64 credit = book.document("SRN/26-27/0001", "2026-12-03T10:00:00.000", "INWARD", m_customer,
                                        118.0, {.igst = 18.0}, sold, "CREDIT");
    book.item(credit, m_widget, "WIDGET", 1, +1, 100.0, 60.0, 18.0);
    PurchaseReportScreen& s = open<PurchaseReportScreen>();
    struct Case {
        int row;
        const char* job;
        QStringList line;
        QStringList party;
    };
    // Row 0 is the credit note, dated a day after the purchase bill, which is row 1; the outward
    // sale is not one of the two rows tapped here.
    const QList<Case> cases = {
        {0, "CREDITNOTE(SALESRETURN)_SRN_26-27_0001.pdf", {"WIDGET", "1", "100.00"}, {"MEENA TRADERS"}},
        {1, "PURCHASEBILL_PUR_26-27_0003.pdf", {"WIDGET", "10", "100.00", "1000.00"}, {"SUPPLIES CO"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.job);
        // Jobs accumulate across cases, so the count before this tap is also the index of the job
        // it produces.
        const qsizetype before = m_print.jobs().size();
        PurchaseDetailDialog::testHook().answerNext(PurchaseDetailDialog::Choice::Reprint);
        tapForDetail(c.row);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !s.isReprinting(); }));
        ASSERT_EQ(m_print.jobs().size(), before + 1);
        EXPECT_EQ(m_print.jobs().last().jobName, c.job);
        const QStringList lines = printedLines(int(before));
        EXPECT_TRUE(hasLine(lines, c.line)) << lines.join('\n').toStdString();
        EXPECT_TRUE(hasLine(lines, c.party)) << lines.join('\n').toStdString();
        EXPECT_TRUE(hasLine(lines, {"DUPLICATE COPY"})) << lines.join('\n').toStdString();
    }
    // The purchase copy names it by our voucher number, with the supplier's bill number beside it.
    const QStringList purchase = printedLines(1);
    EXPECT_TRUE(hasLine(purchase, {"Doc No: PUR/26-27/0003"})) << purchase.join('\n').toStdString();
    EXPECT_TRUE(hasLine(purchase, {"Supplier Bill No: SUP/77"})) << purchase.join('\n').toStdString();
    // The printed date is the supplier's bill date of 2026-11-30, not the voucher's own date of
    // 2026-12-02.
    EXPECT_TRUE(hasLine(purchase, {"Date: 2026-11-30"})) << "dated as the supplier billed it";
}

// A duplicate runs to as many pages as the original: each of them says it is a copy.
TEST_F(RegisterDetailTest, EveryPageOfTheDuplicateInvoiceIsMarkedAsACopy) {
    SmallBook book(db());
    // Sixty lines of 100 give 6000 taxable plus 540 CGST and 540 SGST, 7080 in all, which must
    // print on at least two pages.
    const qint64 id = book.document("INV/26-27/0002", "2026-12-10T11:00:00.000", "OUTWARD", m_customer,
                                    7080.0, {.cgst = 540.0, .sgst = 540.0});
    for (int i = 0; i < 60; ++i)
        book.item(id, m_widget, "WIDGET", 1, -1, 100.0, 60.0, 18.0);
    open<SalesReportScreen>();
    DuplicateInvoiceSheet::testHook().answerNext(true);
    tapForSheet();
    ASSERT_EQ(m_print.jobs().size(), 1);
    const PdfReading pdf(m_print.jobs()[0].pdf);
    ASSERT_GE(pdf.pageCount(), 2);
    for (int page = 0; page < pdf.pageCount(); ++page)
        EXPECT_TRUE(pdf.pageText(page).contains("DUPLICATE COPY")) << "page " << page + 1;
    // The total number of matches must equal the page count, so the mark appears exactly once on
    // each page.
    EXPECT_EQ(pdf.find("DUPLICATE COPY").size(), pdf.pageCount()) << "once a page";
    EXPECT_TRUE(pdf.pageText(0).contains("Doc No: INV/26-27/0002"));
    EXPECT_FALSE(pdf.text().contains("Supplier Bill No:")) << "a sale has no supplier's number";
}

TEST_F(RegisterDetailTest, AFailingReprintSaysReprintErrorAndAFailedLineReadOpensNothing) {
    SmallBook book(db());
    // A bill with no lines still opens its detail; the failing printer makes the reprint report
    // the error.
    book.document("PUR/26-27/0001", "2026-12-01T10:00:00.000", "INWARD", m_supplier, 100.0);
    m_print.script().failWith = QStringLiteral("printer unplugged");
    PurchaseReportScreen& s = open<PurchaseReportScreen>();
    PurchaseDetailDialog::testHook().answerNext(PurchaseDetailDialog::Choice::Reprint);
    tapForDetail();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !s.isReprinting(); }));
    // The failed job is still recorded by the scripted printer, so the count is one.
    EXPECT_EQ(m_print.jobs().size(), 1);
    EXPECT_EQ(snackText(), "Reprint error.");
    EXPECT_EQ(snackColour(), theme::kNoticeError);

    // With the line table renamed, the detail read fails: no new dialog is recorded, the busy flag
    // stays down and the console line carries the purchase register's prefix.
    db().execute("ALTER TABLE inventory_voucher_items RENAME TO gone");
    const qsizetype shown = PurchaseDetailDialog::testHook().asked().size();
    clickRow(0);
    EXPECT_EQ(PurchaseDetailDialog::testHook().asked().size(), shown);
    EXPECT_FALSE(s.isLoading()) << "the purchase detail raises no busy flag";
    ASSERT_FALSE(consoleLines().isEmpty());
    EXPECT_TRUE(consoleLines().last().startsWith("Purchase register detail read failed: "));
    db().execute("ALTER TABLE gone RENAME TO inventory_voucher_items");
}

TEST_F(RegisterDetailTest, TheReprintWaitsOneTurnAfterTheDialogAndPrintsNothingOnceTheRegisterIsGone) {
    SmallBook book(db());
    const qint64 id = book.document("PUR/26-27/0001", "2026-12-01T10:00:00.000", "INWARD", m_supplier, 100.0);
    book.item(id, m_widget, "WIDGET", 1, +1, 100.0, 100.0, 18.0);
    struct Case {
        const char* name;
        bool closeRegister;
        int jobs;
    };
    // In the first case the register stays shown and one job prints; in the second it is hidden
    // before the event loop turns, and the deferred reprint then prints nothing.
    for (const Case& c : {Case{"shown", false, 1}, Case{"closed before the turn", true, 0}}) {
        SCOPED_TRACE(c.name);
        // The recorded jobs live in the printer script, so clearing them gives each case a count
        // that starts at zero.
        m_print.script().jobs.clear();
        PurchaseReportScreen& s = open<PurchaseReportScreen>();
        PurchaseDetailDialog::testHook().answerNext(PurchaseDetailDialog::Choice::Reprint);
        tapForDetail();
        // Right after the dialog returns, the reprint is only scheduled: the flag is up and
        // nothing has printed yet.
        EXPECT_TRUE(s.isReprinting());
        EXPECT_TRUE(m_print.jobs().isEmpty()) << "nothing prints before the event loop turns";
        if (c.closeRegister)
            s.hide();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !s.isReprinting(); }));
        EXPECT_EQ(m_print.jobs().size(), c.jobs);
        // Whichever way the reprint ends, no visible top-level widget named reprintIndicator may
        // remain.
        for (const QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->objectName() == "reprintIndicator" && w->isVisible()) << "the indicator closes";
        EXPECT_TRUE(snackText().isEmpty());
    }
}

} // namespace
