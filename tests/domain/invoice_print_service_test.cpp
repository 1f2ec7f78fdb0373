// InvoicePrintService and the shared A4 print pipeline: what reaches the writer and the dialog,
// the console lines, and failures answered false with one line.
#include "documents/pdf_invoice_helper.h"
#include "domain/a4_print_adapter.h"
#include "domain/invoice_print_service.h"
#include "support/a4_print_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

// The fixture's m_dialog keeps every job handed to it across prints in one test, and its script
// decides whether a print is confirmed or fails. The console helpers read back the lines the
// pipeline wrote.
class InvoicePrintServiceTest : public A4PrintTest {
protected:
    // One line of three at 50.00 with 5% tax. The 150.00 taxable plus 7.50 tax gives the ₹ 157.50
    // total and the IGST 7.50 checked below.
    static SalesInvoice invoice() {
        SampleDocument d;
        d.number = "INV/26-27/0007";
        d.lines = sampleLines(1, 50.0, 3, 5.0);
        return salesInvoice(d);
    }
};

TEST_F(InvoicePrintServiceTest, PrintsTheInvoiceAndWritesItsConsoleLines) {
    // Cleared first so consoleLines() holds only this print's lines and can be compared whole.
    clearConsole();
    EXPECT_TRUE(InvoicePrintService().printSalesInvoice(invoice()));
    ASSERT_EQ(m_dialog.jobs().size(), 1);
    // Each slash of the document number becomes an underscore in the job name, after a TAXINVOICE_
    // prefix.
    EXPECT_EQ(lastJobName(), "TAXINVOICE_INV_26-27_0007.pdf");
    EXPECT_TRUE(m_dialog.jobs().first().fixedLayout);
    // Exactly these four lines, in this order, and no ERR line when the print succeeds.
    EXPECT_EQ(consoleLines(),
              QStringList({"Domain executing print pipeline for invoice: INV/26-27/0007",
                           "==== PDF TAX DEBUG ====", "Document Type: ErpDocumentType.salesInvoice",
                           "ITEM 1 -> tax_percent=5.0"}));
    const PdfReading pdf = lastPrinted();
    EXPECT_EQ(pdf.find("Doc No: INV/26-27/0007").size(), 1);
    EXPECT_EQ(pdf.find("Date: 2026-12-15").size(), 1);
    EXPECT_EQ(pdf.find("RAVI STORES").size(), 1);
    EXPECT_EQ(pdf.find("₹ 157.50").size(), 1);
}

TEST_F(InvoicePrintServiceTest, ClosingThePreviewWithoutPrintingStillAnswersTrue) {
    // This stands for a preview closed without printing. The job still reached the dialog, so the
    // service answers true.
    m_dialog.script().printed = false;
    EXPECT_TRUE(InvoicePrintService().printSalesInvoice(invoice()));
    EXPECT_EQ(m_dialog.jobs().size(), 1);
}

TEST_F(InvoicePrintServiceTest, AFailingDialogAnswersFalseWithOneFailureLineAndTheNextPrintStartsAfresh) {
    m_dialog.script().failWith = "the printer is out of paper";
    clearConsole();
    EXPECT_FALSE(InvoicePrintService().printSalesInvoice(invoice()));
    QStringList failures;
    // Exactly one ERR line, carrying the dialog's own message, and it is the last line written.
    for (const QString& line : consoleLines())
        if (line.startsWith("ERR: "))
            failures << line;
    EXPECT_EQ(failures,
              QStringList({"ERR: Print handling failed inside Domain printing layers: the printer is out "
                           "of paper"}));
    EXPECT_EQ(consoleLines().last(), failures.value(0));

    // With the failure cleared, the next print succeeds with no ERR line. The dialog's job count
    // grows to 2 because jobs pile up across prints in one test.
    m_dialog.script().failWith.reset();
    clearConsole();
    EXPECT_TRUE(InvoicePrintService().printSalesInvoice(invoice()));
    EXPECT_EQ(m_dialog.jobs().size(), 2);
    for (const QString& line : consoleLines())
        EXPECT_FALSE(line.startsWith("ERR: ")) << line.toStdString();
}

TEST_F(InvoicePrintServiceTest, AWriterFailureAnswersFalseBeforeAnythingReachesTheDialog) {
    // A profile that cannot be read fails the print before the page is laid out.
    db().execute("DROP TABLE company_profile");
    clearConsole();
    EXPECT_FALSE(InvoicePrintService().printSalesInvoice(invoice()));
    EXPECT_TRUE(m_dialog.jobs().isEmpty());
    ASSERT_EQ(consoleLines().size(), 2);
    EXPECT_EQ(consoleLines()[0], "Domain executing print pipeline for invoice: INV/26-27/0007");
    EXPECT_TRUE(consoleLines()[1].startsWith("ERR: Print handling failed inside Domain printing layers: "));
    EXPECT_TRUE(consoleLines()[1].contains("company_profile")) << consoleLines()[1].toStdString();
}

TEST_F(InvoicePrintServiceTest, WithoutAnInstalledDialogThePrintFails) {
    platform::setPrintDialog(nullptr);
    clearConsole();
    EXPECT_FALSE(InvoicePrintService().printSalesInvoice(invoice()));
    EXPECT_TRUE(
        consoleLines().last().startsWith("ERR: Print handling failed inside Domain printing layers: no print "
                                         "dialog is installed"));
}

TEST_F(InvoicePrintServiceTest, WithoutAnInstalledWriterThePrintFailsAndNothingReachesTheDialog) {
    setA4Writer(nullptr);
    clearConsole();
    const bool printed = InvoicePrintService().printSalesInvoice(invoice());
    // The usual writer goes back right after the call, before any check, so later prints use it
    // again.
    setA4Writer(&PdfInvoiceHelper::generateAndPrintA4Invoice);
    EXPECT_FALSE(printed);
    EXPECT_TRUE(m_dialog.jobs().isEmpty());
    EXPECT_EQ(consoleLines().last(),
              "ERR: Print handling failed inside Domain printing layers: no A4 writer is installed");
}

TEST_F(InvoicePrintServiceTest, AnInterStateInvoiceTravelsMarkedAndPrintsIgst) {
    SalesInvoice sale = invoice();
    sale.interState = true;
    EXPECT_TRUE(InvoicePrintService().printSalesInvoice(sale));
    // Inter-state puts the whole 7.50 tax on one IGST head, so the summary has three lines with
    // IGST in the middle.
    const QList<SummaryLine> lines = summaryLines(lastPrinted());
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1].label + "=" + lines[1].value, "IGST=7.50");
}

} // namespace
