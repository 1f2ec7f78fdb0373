// How the registers look: both lists with a few documents, the duplicate-invoice sheet at its
// share of the window's height and the purchase detail dialog, each laid out without a cut text
// and grabbed whole. With QUENLO_SCREENSHOT_DIR set to a folder the pictures (and the reprinted PDFs) are
// kept there to be looked at.
#include "presentation/registers/register_screen_fixture.h"

#include "support/ui/layout_faults.h"
#include "support/ui/screenshots.h"

using namespace testing_support;

namespace {

// The output must start with the PDF signature "%PDF". A failure here is reported, but the bytes
// are still handed to ui::savePdf.
void keepPdf(const QByteArray& pdf, const QString& name) {
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    ui::savePdf(pdf, name);
}

// The book holds a party with a long name and a phone, a product with a long description, and four
// documents. These are a two-line purchase, a party-less inward, a two-line sale and a party-less
// sale, so the rows and dialogs have long texts to fit.
class RegisterLookTest : public RegisterScreenTest {
protected:
    void SetUp() override {
        RegisterScreenTest::SetUp();
        const qint64 customer = addCustomer("MEENA GENERAL STORES AND DISTRIBUTORS");
        db().execute("UPDATE chart_of_accounts SET phone = '9840012345' WHERE code = ?", {customer});
        const qint64 supplier = addSupplier("SUPPLIES CO", "KERALA");
        const qint64 widget = addProduct("WIDGET WITH A RATHER LONG CATALOGUE DESCRIPTION", 60.0, 100.0, 10);
        const qint64 pen = addProduct("PEN", 5.0, 8.0, 10);
        db().execute(
            "UPDATE company_profile SET address = '12 MARKET ROAD, CHENNAI', gstin = '33ABCDE1234F1Z5'");
        SmallBook book(db());
        // The purchase is taxed as IGST only, on credit, with its two item lines added below.
        const qint64 bill = book.document("PUR/26-27/0001", "2026-12-01T10:00:00.000", "INWARD", supplier,
                                          1180.0, {.igst = 180.0}, {}, "CREDIT");
        book.item(bill, widget, "WIDGET WITH A RATHER LONG CATALOGUE DESCRIPTION", 10, +1, 100.0, 100.0,
                  18.0);
        book.item(bill, pen, "PEN", 12, +1, 5.0, 5.0, 18.0);
        // An inward document with no party and an opening-stock style number, so the purchase
        // register has a row without a party.
        book.document("IV-OP-123456", "2026-12-02T09:00:00.000", "INWARD", {}, 50.0);
        // The sale's figures follow from its lines: 2 × 100 + 1 × 8 = 208, and 18% of that is
        // 37.44, split as 18.72 CGST and 18.72 SGST, which gives 245.44.
        const qint64 sale = book.document("INV/26-27/0001", "2026-12-10T11:00:00.000", "OUTWARD", customer,
                                          245.44, {.cgst = 18.72, .sgst = 18.72}, {}, "UPI");
        book.item(sale, widget, "WIDGET WITH A RATHER LONG CATALOGUE DESCRIPTION", 2, -1, 100.0, 60.0, 18.0);
        book.item(sale, pen, "PEN", 1, -1, 8.0, 5.0, 18.0);
        book.document("INV/26-27/0002", "2026-12-11T11:00:00.000", "OUTWARD", {}, 99.5);
    }
};

TEST_F(RegisterLookTest, TheSalesRegisterAndItsSheet) {
    SalesReportScreen& s = open<SalesReportScreen>();
    // Lets pending events run once, so the list is filled and laid out before its layout is
    // checked.
    QTest::qWait(0);
    // Joining the faults into one string puts every fault into the failure message; an empty
    // string means none were found.
    EXPECT_EQ(ui::layoutFaults(&s).join("\n").toStdString(), "");
    ui::grabAndSave(&s, "sales_register");

    // Rows run newest first, so row 1 is INV/26-27/0001, the sale with lines and a party. With no
    // answer queued, the hook only records the ask.
    clickRow(1);
    ASSERT_EQ(DuplicateInvoiceSheet::testHook().asked().size(), 1);
    // The sheet is built by hand from the recorded request, so it can be shown, measured and
    // grabbed.
    DuplicateInvoiceSheet sheet(&s, DuplicateInvoiceSheet::testHook().asked().first(), {});
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    // With the fixture's 860-pixel window the sheet should be 731 high and bounded by 516 and 817,
    // using integer percentages.
    const int height = s.window()->height();
    EXPECT_EQ(sheet.height(), height * 85 / 100);
    EXPECT_EQ(sheet.minimumHeight(), height * 60 / 100);
    EXPECT_EQ(sheet.maximumHeight(), height * 95 / 100);
    EXPECT_EQ(ui::layoutFaults(&sheet).join("\n").toStdString(), "");
    ui::grabAndSave(&sheet, "sales_duplicate_invoice_sheet");
    sheet.close();

    // The next ask is answered yes, so this second click of the same row goes on to print, and
    // exactly one job is expected.
    DuplicateInvoiceSheet::testHook().answerNext(true);
    clickRow(1);
    ASSERT_EQ(m_print.jobs().size(), 1);
    keepPdf(m_print.jobs().first().pdf, "sales_duplicate_invoice");
}

TEST_F(RegisterLookTest, ThePurchaseRegisterAndItsDetail) {
    PurchaseReportScreen& s = open<PurchaseReportScreen>();
    QTest::qWait(0);
    EXPECT_EQ(ui::layoutFaults(&s).join("\n").toStdString(), "");
    ui::grabAndSave(&s, "purchase_register");

    // Row 1 of the purchase register is PUR/26-27/0001, below the later party-less inward.
    clickRow(1);
    ASSERT_EQ(PurchaseDetailDialog::testHook().asked().size(), 1);
    PurchaseDetailDialog detail(&s, PurchaseDetailDialog::testHook().asked().first());
    // The small test screen would cut a first size down to two thirds of it; a desktop does not.
    detail.resize(detail.sizeHint());
    detail.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&detail));
    EXPECT_EQ(ui::layoutFaults(&detail).join("\n").toStdString(), "");
    ui::grabAndSave(&detail, "purchase_detail_dialog");
    detail.close();

    // Reprint may finish after the click returns, so the test waits until the screen stops
    // reprinting before it counts print jobs.
    PurchaseDetailDialog::testHook().answerNext(PurchaseDetailDialog::Choice::Reprint);
    clickRow(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !s.isReprinting(); }));
    ASSERT_EQ(m_print.jobs().size(), 1);
    keepPdf(m_print.jobs().first().pdf, "purchase_reprint");
}

} // namespace
