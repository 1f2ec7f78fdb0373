// The purchase bill as its print service hands it over and as pdftotext reads it back: the line
// mapping with the tax flag on and off, and the inter-state mark the purchase entry sets.
#include "domain/purchase_print_service.h"
#include "support/a4_print_fixture.h"
#include "support/pdf_tools.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

// The print tests use the A4 print fixture without changes. The PDF of each print is read from the
// last job m_dialog has captured.
class PurchaseBillPrintTest : public A4PrintTest {};

// Each case sets the tax flag and the inter-state mark. It lists texts the page must show and
// texts it must not. The lines total 300.00, and at 5% their tax is 15.00, so the taxed total is
// 315.00. That tax is split into CGST and SGST within the state, or shown as IGST across states.
TEST_F(PurchaseBillPrintTest, TheTaxFlagDecidesWhatEachLineCarriesOntoThePage) {
    const struct {
        const char* label;
        bool taxEnabled;
        bool interState;
        QString consoleLine;
        QStringList shown;
        QStringList absent;
    } cases[] = {
        {"tax on, within the state",
         true,
         false,
         "ITEM 2 -> tax_percent=5.0",
         {"PURCHASE BILL", "CGST", "SGST", "5%", "315.00"},
         {"INBOUND VOUCHER", "IGST"}},
        {"tax on, across states",
         true,
         true,
         "ITEM 2 -> tax_percent=5.0",
         {"PURCHASE BILL", "IGST", "15.00", "315.00"},
         {"CGST", "SGST"}},
        {"tax off",
         false,
         true,
         "ITEM 2 -> tax_percent=0.0",
         {"INBOUND VOUCHER", "300.00"},
         {"PURCHASE BILL", "CGST", "IGST", "5%", "315.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SampleDocument d;
        d.number = "SUP/77";
        d.date = QDateTime(QDate(2026, 4, 5), QTime(10, 30));
        d.lines = sampleLines(2, 50.0, 3, 5.0);
        d.taxEnabled = c.taxEnabled;
        d.interState = c.interState;
        // The console is cleared for each case, so a tax_percent line left from an earlier case
        // cannot satisfy this one.
        clearConsole();
        ASSERT_TRUE(PurchasePrintService().printPurchaseInvoice(purchaseInvoice(d)));
        EXPECT_TRUE(consoleLines().contains(c.consoleLine)) << consoleLines().join('\n').toStdString();
        // The slash in "SUP/77" becomes "_" in the job name, and the prefix follows the tax flag.
        EXPECT_EQ(lastJobName(), c.taxEnabled ? "PURCHASEBILL_SUP_77.pdf" : "INBOUNDVOUCHER_SUP_77.pdf");
        const QString text = pdfToText(m_dialog.jobs().last().pdf);
        for (const QString& s : c.shown)
            EXPECT_TRUE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
        for (const QString& s : c.absent)
            EXPECT_FALSE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
        // Only the bill's date is printed; its 10:30 time must not appear.
        EXPECT_TRUE(text.contains("2026-04-05"));
        EXPECT_FALSE(text.contains("10:30"));
    }
}

} // namespace
