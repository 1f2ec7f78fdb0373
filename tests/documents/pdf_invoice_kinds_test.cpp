// The four A4 trade documents by kind, with and without tax, under each tax regime: title, party
// label, the head row's accent colour, the tax column and rows, the total's currency mark and the
// job name the print dialog gets.
#include "support/a4_print_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

// What one document kind must print: its title with and without tax, its party label, and the
// accent colour as a hex text.
struct Kind {
    ErpDocumentType type;
    const char* titleWithTax;
    const char* titleWithoutTax;
    const char* partyLabel;
    const char* accent;
};

// Both returns keep the same title with or without tax. Only the invoices change theirs.
const Kind kKinds[] = {
    {ErpDocumentType::salesInvoice, "TAX INVOICE", "COMMERCIAL INVOICE", "BILL TO (CUSTOMER):", "#0f172a"},
    {ErpDocumentType::purchaseInvoice, "PURCHASE BILL", "INBOUND VOUCHER", "SUPPLIER / VENDOR:", "#16a34a"},
    {ErpDocumentType::salesReturn, "CREDIT NOTE (SALES RETURN)", "CREDIT NOTE (SALES RETURN)",
     "CUSTOMER DETAILS:", "#dc2626"},
    {ErpDocumentType::purchaseReturn, "DEBIT NOTE (PURCHASE RETURN)", "DEBIT NOTE (PURCHASE RETURN)",
     "VENDOR DETAILS:", "#d97706"},
};

struct Regime {
    const char* code;
    const char* symbol;  // the company's currency symbol
    const char* column;  // tax column heading
    // Their order is the order expected between "Gross Subtotal" and "Net Payable Total".
    QStringList taxRows; // summary rows between the subtotal and the total
    const char* mark;    // before the total
    const char* companyIdLabel;
    const char* partyIdLabel;
};

// US sales tax shares the "TAX %" heading with Indian GST. Only the UAE uses "VAT %".
const Regime kRegimes[] = {
    {"INDIAN_GST", "₹", "TAX %", {"CGST", "SGST"}, "₹", "GSTIN:", "Party GSTIN:"},
    {"UAE_VAT", "AED", "VAT %", {"VAT"}, "AED", "TRN:", "Party TRN:"},
    {"US_SALES_TAX", "$", "TAX %", {"TAX"}, "$", "TAX ID:", "Party TAX ID:"},
};

class A4KindsTest : public A4PrintTest {};

// 3 regimes × 4 kinds × tax on and off gives 24 prints, each checked as its own scoped trace.
TEST_F(A4KindsTest, EachKindTaxAndRegimePrintsItsOwnTitleLabelsColoursAndMarks) {
    for (const Regime& regime : kRegimes) {
        useRegime(regime.code, QString::fromUtf8(regime.symbol));
        for (const Kind& kind : kKinds) {
            for (bool tax : {true, false}) {
                const std::string name = toString(kind.type).toStdString() +
                                         (tax ? " with tax" : " without") + " under " + regime.code;
                SCOPED_TRACE(name);
                SampleDocument d;
                d.lines = sampleLines(3);
                d.taxEnabled = tax;
                // Cleared before each print, so the console's first line belongs to this print.
                clearConsole();
                ASSERT_TRUE(printAs(kind.type, d));
                const PdfReading pdf = lastPrinted();
                const QString title = QString::fromUtf8(tax ? kind.titleWithTax : kind.titleWithoutTax);

                EXPECT_EQ(pdf.find(title).size(), 1);
                EXPECT_EQ(pdf.find(QString::fromUtf8(kind.partyLabel)).size(), 1);
                EXPECT_EQ(headFill(pdf, 0).toStdString(), kind.accent);
                // The title and the total are painted in the accent colour too.
                const PdfWord titleWord = pdf.only(title);
                EXPECT_EQ(pdf.inkIn(0, titleWord.box).toStdString(), kind.accent);
                EXPECT_EQ(pdf.inkIn(0, pdf.only("Net Payable Total").box).toStdString(), kind.accent);

                EXPECT_EQ(pdf.find(QString::fromUtf8(regime.column)).size(), tax ? 1 : 0);
                // The other regime's tax heading never appears, with or without tax.
                EXPECT_EQ(pdf.find(regime.code == QStringLiteral("UAE_VAT") ? "TAX %" : "VAT %").size(), 0);
                const QString companyId = QString::fromUtf8(regime.companyIdLabel) + " 33AAAAA0000A1Z0";
                const QString partyId = QString::fromUtf8(regime.partyIdLabel) + " 33ABCDE1234F1Z5";
                // The sample tax ids print only with tax: "33AAAAA0000A1Z0" for the company and
                // "33ABCDE1234F1Z5" for the party.
                EXPECT_EQ(pdf.find(companyId).size(), tax ? 1 : 0);
                EXPECT_EQ(pdf.find(partyId).size(), tax ? 1 : 0);
                EXPECT_EQ(pdf.find("33AAAAA0000A1Z0").size() + pdf.find("33ABCDE1234F1Z5").size(),
                          tax ? 2 : 0);

                QStringList labels;
                for (const SummaryLine& l : summaryLines(pdf))
                    labels << l.label;
                QStringList expected = {"Gross Subtotal"};
                if (tax)
                    expected << regime.taxRows;
                expected << "Net Payable Total";
                EXPECT_EQ(labels, expected);
                // With tax, the total is 22.50 more than the untaxed 450.00.
                const QString total = tax ? "472.50" : "450.00";
                EXPECT_EQ(summaryLines(pdf).last().value, QString::fromUtf8(regime.mark) + " " + total);

                // The job name is the title without spaces, then the document number with slashes
                // as underscores, then ".pdf". For example, "TAX INVOICE" gives
                // "TAXINVOICE_INV_26-27_0001.pdf", and the parentheses in the return titles are
                // kept.
                QString job = title;
                job.remove(' ');
                EXPECT_EQ(lastJobName(), job + "_INV_26-27_0001.pdf");
                EXPECT_TRUE(m_dialog.jobs().last().fixedLayout);
                // Each print logs "START", the kind and the document number as its first console
                // line.
                EXPECT_EQ(consoleLines().value(0), "START " + toString(kind.type) + ": INV/26-27/0001");
            }
        }
    }
}

} // namespace
