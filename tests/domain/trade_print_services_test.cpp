// The purchase bill, debit note and credit note print services: each hands its document to the
// A4 writer as its own kind, writes its console lines, and answers false after a failure.
#include "domain/purchase_print_service.h"
#include "domain/purchase_return_print_service.h"
#include "domain/sales_return_print_service.h"
#include "support/a4_print_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace testing_support;

// One service's expectations: how to call it, the prefixes of its start and failure console lines,
// its document-type tag, its printed title and the caption over its party.
struct ServiceCase {
    const char* name;
    std::function<bool(const SampleDocument&)> print;
    QString startLine;
    QString failureLine;
    QString kind;
    QString title;
    QString partyCaption;
};

// Each call builds a fresh service and converts the shared sample with that kind's fixture
// builder.
QList<ServiceCase> serviceCases() {
    return {
        {"purchase bill",
         [](const SampleDocument& d) {
             return PurchasePrintService().printPurchaseInvoice(purchaseInvoice(d));
         },
         "Domain executing print pipeline for Purchase Bill: ",
         "ERR: Purchase print pipeline crashed inside Domain layer: ", "ErpDocumentType.purchaseInvoice",
         "PURCHASE BILL", "SUPPLIER / VENDOR:"},
        {"debit note",
         [](const SampleDocument& d) {
             return PurchaseReturnPrintService().printPurchaseReturnVoucher(purchaseReturn(d));
         },
         "Domain processing pipeline for Debit Note: ", "ERR: Purchase return print pipeline failed: ",
         "ErpDocumentType.purchaseReturn", "DEBIT NOTE (PURCHASE RETURN)", "VENDOR DETAILS:"},
        {"credit note",
         [](const SampleDocument& d) {
             return SalesReturnPrintService().printSalesReturnVoucher(salesReturn(d));
         },
         "Domain processing pipeline for Credit Note: ", "ERR: Sales return print pipeline failed: ",
         "ErpDocumentType.salesReturn", "CREDIT NOTE (SALES RETURN)", "CUSTOMER DETAILS:"},
    };
}

class TradePrintServicesTest : public A4PrintTest {
protected:
    static SampleDocument document() {
        SampleDocument d;
        d.number = "PB/26-27/0004";
        d.date = QDateTime(QDate(2026, 4, 5), QTime(10, 30));
        d.lines = sampleLines(2, 50.0, 3, 5.0);
        return d;
    }
};

// Each print must succeed, open its console log with the start prefix plus the number, name its
// document type, and write no ERR line. The PDF shows the title, the party caption and the date
// once each, and never the time.
TEST_F(TradePrintServicesTest, EachServicePrintsItsKindWithItsConsoleLines) {
    for (const ServiceCase& c : serviceCases()) {
        SCOPED_TRACE(c.name);
        // The console is cleared before each print so that first() and the ERR scan see only this
        // print.
        clearConsole();
        // Jobs pile up across loop iterations, so the count before the print is taken and exactly
        // one new job is expected.
        const int before = m_dialog.jobs().size();
        EXPECT_TRUE(c.print(document()));
        ASSERT_EQ(m_dialog.jobs().size(), before + 1);
        ASSERT_FALSE(consoleLines().isEmpty());
        EXPECT_EQ(consoleLines().first(), c.startLine + "PB/26-27/0004");
        EXPECT_TRUE(consoleLines().contains("Document Type: " + c.kind))
            << consoleLines().join('\n').toStdString();
        for (const QString& line : consoleLines())
            EXPECT_FALSE(line.startsWith("ERR: ")) << line.toStdString();
        const PdfReading pdf = lastPrinted();
        EXPECT_EQ(pdf.find(c.title).size(), 1);
        EXPECT_EQ(pdf.find(c.partyCaption).size(), 1);
        // The calendar day of 2026-04-05 10:30, never its time.
        EXPECT_EQ(pdf.find("Date: 2026-04-05").size(), 1);
        EXPECT_TRUE(pdf.find("10:30").isEmpty());
    }
}

// With tax off, item 1 must reach the writer at tax_percent 0.0 rather than 5.0, for all three
// kinds.
TEST_F(TradePrintServicesTest, WithTaxOffEveryLineReachesTheWriterUntaxed) {
    SampleDocument d = document();
    d.taxEnabled = false;
    for (const ServiceCase& c : serviceCases()) {
        SCOPED_TRACE(c.name);
        clearConsole();
        EXPECT_TRUE(c.print(d));
        EXPECT_TRUE(consoleLines().contains("ITEM 1 -> tax_percent=0.0"))
            << consoleLines().join('\n').toStdString();
        EXPECT_FALSE(consoleLines().contains("ITEM 1 -> tax_percent=5.0"));
    }
    // An untaxed purchase bill is an inbound voucher.
    PurchasePrintService().printPurchaseInvoice(purchaseInvoice(d));
    // An untaxed purchase bill prints the title INBOUND VOUCHER in place of PURCHASE BILL.
    EXPECT_EQ(lastPrinted().find("INBOUND VOUCHER").size(), 1);
    EXPECT_TRUE(lastPrinted().find("PURCHASE BILL").isEmpty());
}

// With a scripted failure, print answers false. Its last console line is the failure prefix plus
// the writer's message, and exactly one ERR line is written.
TEST_F(TradePrintServicesTest, AFailingWriterAnswersFalseAfterOneFailureLineAndTheNextPrintStartsAfresh) {
    for (const ServiceCase& c : serviceCases()) {
        SCOPED_TRACE(c.name);
        m_dialog.script().failWith = "the printer is out of paper";
        clearConsole();
        EXPECT_FALSE(c.print(document()));
        ASSERT_FALSE(consoleLines().isEmpty());
        EXPECT_EQ(consoleLines().last(), c.failureLine + "the printer is out of paper");
        int failures = 0;
        for (const QString& line : consoleLines())
            failures += line.startsWith("ERR: ") ? 1 : 0;
        EXPECT_EQ(failures, 1);

        // The failure stays scripted on the fixture until reset. After resetting it, the same
        // service must print again successfully, so one failure does not block the next print.
        m_dialog.script().failWith.reset();
        EXPECT_TRUE(c.print(document()));
    }
}

} // namespace
