// The A4 writer's text, read back: exact figures and tax rows, the fallbacks for missing values,
// the company's own details, the console diagnostics, and the file as PDF tools see it.
#include "base/errors.h"
#include "data/database_helper.h"
#include "documents/pdf_invoice_helper.h"
#include "support/a4_print_fixture.h"
#include "support/pdf_tools.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace testing_support;

class A4TextTest : public A4PrintTest {
protected:
    // Defaults to a sales invoice. EXPECT_TRUE, not ASSERT_TRUE, lets the caller's own checks
    // still run when the writer reports failure.
    PdfReading print(const WriterInputs& in, ErpDocumentType type = ErpDocumentType::salesInvoice) {
        EXPECT_TRUE(PdfInvoiceHelper::generateAndPrintA4Invoice(in.lines, type, in.header, in.party));
        return lastPrinted();
    }
    // Prints as one row at 50.00 × 3 with 5% tax. That gives 150.00 gross, 7.50 tax and 157.50
    // payable, the figures most tests below expect.
    static SampleDocument threeAtFifty() {
        SampleDocument d;
        d.lines = sampleLines(1, 50.0, 3, 5.0);
        return d;
    }
    // Flattens summary rows to "label=value" so a whole totals block compares in one EXPECT_EQ and
    // a mismatch shows every row.
    static QStringList texts(const QList<SummaryLine>& lines) {
        QStringList out;
        for (const SummaryLine& l : lines)
            out << l.label + "=" + l.value;
        return out;
    }
};

TEST_F(A4TextTest, ThreeAtFiftyAndFivePercentPrintsItsExactFigures) {
    const PdfReading pdf = print(writerInputs(threeAtFifty()));
    // 3 × 50.00 = 150.00. Its 5% is 7.50, split evenly into 3.75 CGST and 3.75 SGST within the
    // state.
    EXPECT_EQ(pdf.find("1 ITEM 1 50.00 3 PCS 5% 150.00").size(), 1);
    EXPECT_EQ(texts(summaryLines(pdf)),
              QStringList({"Gross Subtotal=150.00", "CGST=3.75", "SGST=3.75", "Net Payable Total=₹ 157.50"}));
}

// Only Indian GST splits its tax. Across states it prints one IGST row for the full 7.50. VAT and
// sales tax print a single row under their own label either way, each with its own currency mark
// before the same 157.50.
TEST_F(A4TextTest, AnInterStateSupplyUnderGstPrintsItsWholeTaxAsIgst) {
    struct Case {
        const char* regime;
        const char* mark;
        bool interState;
        QStringList taxRows;
        const char* total;
    };
    const Case cases[] = {
        {"INDIAN_GST", "₹", false, {"CGST=3.75", "SGST=3.75"}, "₹ 157.50"},
        {"INDIAN_GST", "₹", true, {"IGST=7.50"}, "₹ 157.50"},
        {"UAE_VAT", "AED", true, {"VAT=7.50"}, "AED 157.50"},
        {"US_SALES_TAX", "$", true, {"TAX=7.50"}, "$ 157.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.regime) + (c.interState ? " across states" : " within the state"));
        // useRegime changes the regime and mark for the rest of the test, so each case sets both
        // before printing.
        useRegime(c.regime, c.mark);
        SampleDocument d = threeAtFifty();
        d.interState = c.interState;
        // ASSERT_TRUE ends the whole test, not just this case, since without a new print there is
        // nothing fresh to read.
        ASSERT_TRUE(printAs(ErpDocumentType::purchaseInvoice, d));
        // Builds the expected block in print order: gross, then the regime's tax rows, then the
        // payable line with its mark.
        QStringList expected = QStringList{"Gross Subtotal=150.00"} + c.taxRows;
        expected << QStringLiteral("Net Payable Total=") + QString::fromUtf8(c.total);
        EXPECT_EQ(texts(summaryLines(lastPrinted())), expected);
    }
}

TEST_F(A4TextTest, MissingOrOddValuesPrintTheirFallbacks) {
    // Fixing the clock lets the "no date" case expect the current day as a fixed string.
    setNow(QDateTime(QDate(2027, 1, 2), QTime(9, 0)));
    struct Case {
        const char* name;
        std::function<void(WriterInputs&)> change;
        QStringList shown;
        QStringList notShown;
        const char* jobName;
    };
    // Each case changes one input of a fresh three-line sample. It lists text that must appear
    // exactly once, text that must not appear, and the name given to the print job.
    const Case cases[] = {
        {"no number",
         [](WriterInputs& in) { in.header.remove("voucher_number"); },
         {"Doc No: N/A"},
         {},
         "TAXINVOICE_N_A.pdf"},
        {"an empty number",
         [](WriterInputs& in) { in.header["voucher_number"] = ""; },
         {"Doc No: N/A"},
         {},
         "TAXINVOICE_N_A.pdf"},
        {"a number with slashes",
         [](WriterInputs& in) { in.header["voucher_number"] = "INV/26-27/0042"; },
         {"Doc No: INV/26-27/0042"},
         {},
         "TAXINVOICE_INV_26-27_0042.pdf"},
        {"a number that reads as a path",
         [](WriterInputs& in) { in.header["voucher_number"] = "..\\C:\\tmp/x*"; },
         {"Doc No: ..\\C:\\tmp/x*"},
         {},
         "TAXINVOICE_.._C__tmp_x_.pdf"},
        {"no date",
         [](WriterInputs& in) { in.header.remove("voucher_date"); },
         {"Date: 2027-01-02"},
         {},
         "TAXINVOICE_INV_26-27_0001.pdf"},
        {"a date-time",
         [](WriterInputs& in) { in.header["voucher_date"] = "2026-04-05T10:30:00.000"; },
         {"Date: 2026-04-05"},
         {"10:30"},
         "TAXINVOICE_INV_26-27_0001.pdf"},
        {"no payment mode",
         [](WriterInputs& in) { in.header.remove("payment_mode"); },
         {"Payment Mode: CASH"},
         {},
         "TAXINVOICE_INV_26-27_0001.pdf"},
        {"a lower-case mode",
         [](WriterInputs& in) { in.header["payment_mode"] = "upi"; },
         {"Payment Mode: UPI"},
         {},
         "TAXINVOICE_INV_26-27_0001.pdf"},
        {"a walk-in party",
         [](WriterInputs& in) {
             // An id with no value, and an address, phone and GSTIN that are empty or only spaces,
             // make the party print as a walk-in with no contact or GSTIN rows.
             in.party = {{"id", QVariant()}, {"address", "   "}, {"phone", ""}, {"gstin", " "}};
         },
         {"WALK-IN TRANSACTIONS", "Counter Cash Walk-In Snapshot Balance Matrix"},
         {"Contact:", "Party GSTIN:"},
         "TAXINVOICE_INV_26-27_0001.pdf"},
        {"a line without name or unit",
         [](WriterInputs& in) {
             // With name and unit gone, the row falls back to a generic description and to PCS.
             in.lines[0].remove("name");
             in.lines[0].remove("unit");
         },
         {"1 Product Line Item Description 50.00 3 PCS 5% 150.00"},
         {"ITEM 1"},
         "TAXINVOICE_INV_26-27_0001.pdf"},
        {"quantities that are not whole",
         [](WriterInputs& in) {
             // Only a whole number counts: "2.5" and "two" both print as 0 with a 0.00 amount,
             // while 4.0 prints as 4. The subtotal is then 4 × 50.00 = 200.00 and the payable
             // 200.00 + 5% = 210.00.
             in.lines[0]["qty"] = "2.5";
             in.lines[1]["qty"] = "two";
             in.lines[2]["qty"] = 4.0;
         },
         {"1 ITEM 1 50.00 0 PCS 5% 0.00", "2 ITEM 2 50.00 0 PCS 5% 0.00", "3 ITEM 3 50.00 4 PCS 5% 200.00",
          "Subtotal=200.00", "₹ 210.00"},
         {},
         "TAXINVOICE_INV_26-27_0001.pdf"},
        {"rates that are not whole",
         [](WriterInputs& in) {
             // Rates keep the decimals they were given, so 12.5% is not rounded to 13%, and a
             // whole 18.0 drops its ".0".
             in.lines[0]["tax_percent"] = 12.5;
             in.lines[1]["tax_percent"] = "0.25";
             in.lines[2]["tax_percent"] = 18.0;
         },
         {"12.5%", "0.25%", "18%"},
         {"13%"},
         "TAXINVOICE_INV_26-27_0001.pdf"},
        {"unreadable numbers",
         [](WriterInputs& in) {
             // An unparsable price, a "nan" rate and an infinite price all print as zero. Only the
             // untouched third row then counts: 3 × 50.00 = 150.00 subtotal.
             in.lines[0]["price"] = "lots";
             in.lines[0]["tax_percent"] = "nan";
             in.lines[1]["price"] = std::numeric_limits<double>::infinity();
         },
         {"1 ITEM 1 0.00 3 PCS 0% 0.00", "2 ITEM 2 0.00 3 PCS 5% 0.00", "Subtotal=150.00"},
         {"inf", "nan"},
         "TAXINVOICE_INV_26-27_0001.pdf"},
        {"the returned document's number",
         [](WriterInputs& in) {
             // References to an earlier document sit in the header but must not reach this
             // invoice's page.
             in.header["original_invoice_ref"] = "INV/OLD/0099";
             in.header["original_bill_ref"] = "SUP-BILL-77";
         },
         {},
         {"INV/OLD/0099", "SUP-BILL-77"},
         "TAXINVOICE_INV_26-27_0001.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SampleDocument d;
        d.lines = sampleLines(3);
        WriterInputs in = writerInputs(d);
        c.change(in);
        const PdfReading pdf = print(in);
        for (const QString& s : c.shown) {
            // A "Subtotal=" entry is matched against the first summary row's value rather than
            // searched for. mid(9) drops the nine-character prefix, leaving e.g. "200.00".
            if (s.startsWith("Subtotal="))
                EXPECT_EQ(summaryLines(pdf).first().value, s.mid(9));
            else
                EXPECT_EQ(pdf.find(s).size(), 1) << s.toStdString();
        }
        for (const QString& s : c.notShown)
            EXPECT_TRUE(pdf.find(s).isEmpty() && !pdf.text().contains(s)) << s.toStdString();
        // Every slash, backslash, colon and asterisk of the number becomes "_": "INV/26-27/0042"
        // gives "INV_26-27_0042". A missing or empty number prints as "N/A" and names the job
        // "N_A".
        EXPECT_EQ(lastJobName().toStdString(), c.jobName);
    }
}

TEST_F(A4TextTest, ADateTooShortForACalendarDayIsRefusedBeforeTheDialog) {
    WriterInputs in = writerInputs(threeAtFifty());
    // A date without two-digit month and day must throw Refusal, and the empty job list shows the
    // dialog was never reached.
    in.header["voucher_date"] = "2026-4-5";
    EXPECT_THROW(PdfInvoiceHelper::generateAndPrintA4Invoice(in.lines, ErpDocumentType::salesInvoice,
                                                             in.header, in.party),
                 Refusal);
    EXPECT_TRUE(m_dialog.jobs().isEmpty());
}

TEST_F(A4TextTest, TheCompanyIsReadOnEveryPrintWithDefaultsBeforeSetUp) {
    const WriterInputs in = writerInputs(threeAtFifty());
    // The profile is read on each print: the heading shows the stored name upper-cased, while the
    // signing line keeps it as stored.
    DatabaseHelper::instance().updateCompanyProfileFields({{"company_name", "Acme Traders & Sons"}});
    const PdfReading named = print(in);
    EXPECT_EQ(named.find("ACME TRADERS & SONS").size(), 1);
    EXPECT_EQ(named.find("For Acme Traders & Sons").size(), 1);
    EXPECT_EQ(named.find("12 MARKET ROAD").size(), 1);
    EXPECT_EQ(named.find("Phone: 9876543210").size(), 1);
    EXPECT_EQ(named.find("GSTIN: 33AAAAA0000A1Z0").size(), 1);

    // With the profile table emptied, the next print falls back to a built-in name, "Phone: N/A"
    // and "GSTIN: NOT APPLICABLE", still with the rupee and the CGST/SGST split.
    db().execute("DELETE FROM company_profile");
    const PdfReading defaults = print(in);
    EXPECT_EQ(defaults.find("QUENLO ENTERPRISE").size(), 2); // the heading and the "For " line
    for (const char* s : {"For QUENLO ENTERPRISE", "Quenlo Solutions Inc.", "Phone: N/A",
                          "GSTIN: NOT APPLICABLE", "CGST", "SGST", "₹ 157.50"})
        EXPECT_EQ(defaults.find(s).size(), 1) << s;
}

// Beside a return note's long title the company's name still reads on one line: the title takes
// two rather than the name.
TEST_F(A4TextTest, TheCompanysNameKeepsOneLineBesideEveryTitle) {
    DatabaseHelper::instance().updateCompanyProfileFields({{"company_name", "Anand Wholesale Agencies"}});
    const WriterInputs in = writerInputs(threeAtFifty());
    struct Case {
        ErpDocumentType type;
        const char* title;
    };
    const Case cases[] = {{ErpDocumentType::salesInvoice, "TAX INVOICE"},
                          {ErpDocumentType::purchaseInvoice, "PURCHASE BILL"},
                          {ErpDocumentType::salesReturn, "CREDIT NOTE (SALES RETURN)"},
                          {ErpDocumentType::purchaseReturn, "DEBIT NOTE (PURCHASE RETURN)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const PdfReading pdf = print(in, c.type);
        const PdfWord name = pdf.only("ANAND WHOLESALE AGENCIES");
        // A wrapped name would span two lines. Staying under 1.5 times the height of one of its
        // words shows it kept a single line.
        EXPECT_LT(name.box.height(), 1.5 * pdf.only("ANAND").box.height()) << pdf.text().toStdString();
        const PdfWord title = pdf.only(c.title);
        // The title stands wholly right of the name and ends within the 32-point margin of the
        // 595.28-point A4 width, with half a point of slack.
        EXPECT_GT(title.box.left(), name.box.right());
        EXPECT_LE(title.box.right(), 595.28 - 32.0 + 0.5);
    }
}

TEST_F(A4TextTest, TheConsoleGetsTheTaxDiagnosticsOfEveryLineAsReceived) {
    SampleDocument d;
    d.lines = sampleLines(2);
    WriterInputs in = writerInputs(d);
    // A row with no name and its rate given as a string, followed by one with no rate at all.
    in.lines << A4PrintRow{{"price", 10.0}, {"qty", 1}, {"tax_percent", "12"}};
    in.lines << A4PrintRow{{"name", "FREE SAMPLE"}, {"price", 0.0}, {"qty", 1}};
    // Cleared first so only this print's output is compared.
    clearConsole();
    print(in, ErpDocumentType::purchaseReturn);
    // Lines are logged as received: a double 5.0 shows as "5.0", the string "12" as "12", and a
    // missing name or rate as "null", after the document type.
    EXPECT_EQ(consoleLines(),
              QStringList({"==== PDF TAX DEBUG ====", "Document Type: ErpDocumentType.purchaseReturn",
                           "ITEM 1 -> tax_percent=5.0", "ITEM 2 -> tax_percent=5.0", "null -> tax_percent=12",
                           "FREE SAMPLE -> tax_percent=null"}));
}

TEST_F(A4TextTest, TheDialogsAnswerDoesNotMatterButItsFailureDoes) {
    const WriterInputs in = writerInputs(threeAtFifty());
    // printed=false stands for a dialog the user dismissed; the writer must still report success.
    m_dialog.script().printed = false;
    EXPECT_TRUE(PdfInvoiceHelper::generateAndPrintA4Invoice(in.lines, ErpDocumentType::salesInvoice,
                                                            in.header, in.party));
    // failWith makes the dialog fail, which must reach the caller as std::runtime_error.
    m_dialog.script().failWith = "the printer is out of paper";
    EXPECT_THROW(PdfInvoiceHelper::generateAndPrintA4Invoice(in.lines, ErpDocumentType::salesInvoice,
                                                             in.header, in.party),
                 std::runtime_error);
    // Both attempts reached the dialog, the failing one included.
    EXPECT_EQ(m_dialog.jobs().size(), 2);
}

TEST_F(A4TextTest, PdfToolsReadTheRupeeBackAndFindOnlyEmbeddedDejaVu) {
    WriterInputs in = writerInputs(threeAtFifty());
    // Letters outside Latin-1 check that the embedded font covers them and that they survive
    // upper-casing.
    in.party["name"] = "Śrī Gaṇeśa Stores";
    ASSERT_TRUE(PdfInvoiceHelper::generateAndPrintA4Invoice(in.lines, ErpDocumentType::salesInvoice,
                                                            in.header, in.party));
    const QByteArray pdf = m_dialog.jobs().last().pdf;
    // Extracted text only matches if the drawn glyphs map back to Unicode, so this checks more
    // than what is drawn.
    const QString text = pdfToText(pdf);
    EXPECT_TRUE(text.contains("₹ 157.50")) << text.toStdString();
    EXPECT_TRUE(text.contains("ŚRĪ GAṆEŚA STORES")) << text.toStdString();
    const QList<PdfFont> fonts = pdfFonts(pdf);
    EXPECT_FALSE(fonts.isEmpty());
    // Every font in the file must be a DejaVu Sans face and embedded.
    for (const PdfFont& f : fonts) {
        EXPECT_TRUE(f.name.startsWith("DejaVuSans")) << f.name.toStdString();
        EXPECT_TRUE(f.embedded) << f.name.toStdString();
    }
}

} // namespace

namespace {

using namespace testing_support;

// Figures that fall on half a paisa: what the page shows adds up to the total it prints.
TEST_F(A4TextTest, APrintedInvoiceFootsToThePaisa) {
    struct Case {
        double price;
        int qty;
        double rate;
        bool interState;
        QStringList expected;
    };
    // 1343.00 at 5% gives 67.15 tax, halves of 33.575 each printed as 33.58, so the payable is
    // 1343.00 + 33.58 + 33.58 = 1410.16. For 335.70 at 18% the 60.426 tax prints 30.21 twice when
    // split (total 396.12) but 60.43 as IGST (total 396.13).
    const Case cases[] = {
        {1343.0,
         1,
         5.0,
         false,
         {"Gross Subtotal=1343.00", "CGST=33.58", "SGST=33.58", "Net Payable Total=₹ 1410.16"}},
        {111.90,
         3,
         18.0,
         false,
         {"Gross Subtotal=335.70", "CGST=30.21", "SGST=30.21", "Net Payable Total=₹ 396.12"}},
        {111.90, 3, 18.0, true, {"Gross Subtotal=335.70", "IGST=60.43", "Net Payable Total=₹ 396.13"}},
        {0.35, 7, 5.0, false, {"Gross Subtotal=2.45", "CGST=0.06", "SGST=0.06", "Net Payable Total=₹ 2.57"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        SampleDocument d;
        d.lines = sampleLines(1, c.price, c.qty, c.rate);
        d.interState = c.interState;
        const PdfReading pdf = print(writerInputs(d));
        const QList<SummaryLine> lines = summaryLines(pdf);
        EXPECT_EQ(texts(lines), c.expected);
        // The printed parts added in paise are the printed total.
        qint64 parts = 0;
        // Every row but the last is a part. Rounding each value × 100 to an integer keeps floating
        // error out of the paise sum.
        for (int i = 0; i + 1 < lines.size(); ++i)
            parts += qRound64(lines.at(i).value.toDouble() * 100);
        ASSERT_FALSE(lines.isEmpty());
        // The last row carries its currency mark, so only the text after the final space is read
        // as the total.
        EXPECT_EQ(parts, qRound64(lines.last().value.section(QLatin1Char(' '), -1).toDouble() * 100));
    }
}

} // namespace
