// Every kind of document the program writes, read back through Poppler with eight-digit figures:
// no two texts of one line touch or overlap. Neighbouring words of a line stand at least about a
// space apart, and every figure reads as a word of its own, never glued to the text beside it.
#include "documents/ledger_book_pdf.h"
#include "documents/pdf_financial_helper.h"
#include "documents/pdf_gst_report.h"
#include "documents/pdf_quotation_document.h"
#include "domain/financial_statements.h"
#include "domain/gst_return_texts.h"
#include "support/a4_print_fixture.h"
#include "support/pdf_reading.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace testing_support;

namespace {

// A space of DejaVu Sans is 0.318 em, and Poppler's word box is 1.164 em high: a gap of a quarter
// of the box is a little under one space (the monospaced face's space is wider still).
constexpr double kSpaceOfBoxHeight = 0.25;

bool onOneLine(const PdfWord& a, const PdfWord& b) {
    const double overlap = std::min(a.box.bottom(), b.box.bottom()) - std::max(a.box.top(), b.box.top());
    return overlap > 0.5 * std::min(a.box.height(), b.box.height());
}

// A word holding a run of eight digits or more is one figure: its currency mark, sign, digits and
// decimals, a bracket or a closing mark, and nothing glued on.
bool isLoneFigure(const QString& word) {
    static const QRegularExpression longRun(QStringLiteral("[0-9]{8}"));
    static const QRegularExpression figure(QStringLiteral(R"(^\(?(Rs\.|₹)?-?[0-9]+(\.[0-9]+)?\)?[,:;]?$)"));
    return !longRun.match(word).hasMatch() || figure.match(word).hasMatch();
}

// Every fault of `pdf`: two neighbouring words of a line closer than a space, or a figure glued
// to another text.
QStringList textClashes(const PdfReading& pdf) {
    QStringList faults;
    for (int page = 0; page < pdf.pageCount(); ++page) {
        QList<PdfWord> words = pdf.wordsOn(page);
        std::stable_sort(words.begin(), words.end(),
                         [](const PdfWord& a, const PdfWord& b) { return a.box.left() < b.box.left(); });
        for (qsizetype i = 0; i < words.size(); ++i) {
            const PdfWord& a = words.at(i);
            if (!isLoneFigure(a.text))
                faults << QStringLiteral("page %1: \"%2\" runs into its neighbour").arg(page + 1).arg(a.text);
            // The nearest word to the right on the same line.
            for (qsizetype j = i + 1; j < words.size(); ++j) {
                const PdfWord& b = words.at(j);
                if (!onOneLine(a, b))
                    continue;
                const double gap = b.box.left() - a.box.right();
                const double space = kSpaceOfBoxHeight * std::min(a.box.height(), b.box.height());
                if (gap < space)
                    faults << QStringLiteral("page %1: \"%2\" and \"%3\" are %4 pt apart")
                                  .arg(page + 1)
                                  .arg(a.text, b.text)
                                  .arg(gap, 0, 'f', 2);
                break;
            }
        }
    }
    return faults;
}

class PdfTextGapsTest : public A4PrintTest {
protected:
    static void expectNoClash(const QByteArray& bytes, const char* kind) {
        SCOPED_TRACE(kind);
        const PdfReading pdf(bytes);
        ASSERT_GT(pdf.pageCount(), 0);
        const QStringList faults = textClashes(pdf);
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    }
};

constexpr double kPrice = 12345678.91;

TEST_F(PdfTextGapsTest, TheFourTradeDocumentsKeepTheirTextsApart) {
    SampleDocument d;
    d.lines = sampleLines(3, kPrice, 7, 18.0);
    for (const bool interState : {false, true}) {
        d.interState = interState;
        for (const ErpDocumentType type : {ErpDocumentType::salesInvoice, ErpDocumentType::purchaseInvoice,
                                           ErpDocumentType::salesReturn, ErpDocumentType::purchaseReturn}) {
            ASSERT_TRUE(printAs(type, d));
            expectNoClash(m_dialog.jobs().last().pdf, interState ? "trade document, IGST" : "trade document");
        }
    }
}

TEST_F(PdfTextGapsTest, TheQuotationKeepsItsTextsApart) {
    SavedQuotation q;
    q.number = "QUO/26-27/0007";
    q.partyCode = qint64(100001);
    q.partyLabel = "MEENA STORES";
    q.quoteDate = QDateTime(QDate(2026, 12, 14), QTime(0, 0));
    q.validUntil = QDateTime(QDate(2027, 1, 13), QTime(0, 0));
    q.lines = {{1, "SOAP", qint64(7), kPrice, 18.0, "PCS"}, {2, "OIL", 2.0, kPrice, 18.0, "LTR"}};
    const quotations::QuoteTotals t = quotations::totalsOf(q.lines);
    q.subtotal = t.subtotal;
    q.taxTotal = t.tax;
    q.grandTotal = t.grand;
    const QVariantMap company{{"company_name", "ACME TRADERS"}, {"gstin", "33AAACA1234A1Z9"}};
    const QVariantMap customer{{"code", qint64(100001)}, {"name", "MEENA STORES"}, {"phone", "98400 12345"}};
    for (const QString regime : {"INDIAN_GST", "UAE_VAT"})
        expectNoClash(PdfQuotationDocument::layout(q, regime, company, customer), "quotation");
}

TEST_F(PdfTextGapsTest, TheThreeStatementsAndThePartyStatementKeepTheirTextsApart) {
    // A book whose every total runs to eight digits and more.
    const QList<statements::AccountMovement> movements = {
        {1001, "Cash-in-Hand", "ASSETS", "CASH", 87654321.09},
        {1003, "Stock Inventory Asset", "ASSETS", "INVENTORY", 12345678.91},
        {2001, "Central GST (CGST) Output A/c", "LIABILITIES", "DUTIES_AND_TAXES", -11111111.11},
        {3001, "Owner's Capital Account", "EQUITY", "EQUITY", -55555555.55},
        {4001, "Direct Sales Revenue Head", "INCOME", "REVENUE", -45678901.23},
        {5001, "Cost of Goods Sold (COGS)", "EXPENSES", "COST_OF_SALES", 12345678.89}};
    const statements::FinancialStatements s = statements::computeStatements(movements, 2);
    const statements::StatementSettings settings{.companyName = "ACME TRADERS"};
    for (const int tab : {0, 1, 2})
        expectNoClash(
            PdfFinancialHelper::layoutStatement(statements::printRequest(tab, s, settings)).pdf.bytes(),
            "financial statement");

    const QList<QVariantMap> rows = {{{"date", "2026-04-01"},
                                      {"bill_no", "INV/26-27/0001"},
                                      {"particulars", "Sales Invoice"},
                                      {"debit", "Rs.12345678.91"},
                                      {"credit", "-"},
                                      {"balance", "Rs.12345678.91 Dr"}},
                                     {{"date", "2026-04-02"},
                                      {"bill_no", "RCT/26-27/0001"},
                                      {"particulars", "Receipt"},
                                      {"debit", "-"},
                                      {"credit", "Rs.98765432.10"},
                                      {"balance", "Rs.86419753.19 Cr"}}};
    expectNoClash(PdfFinancialHelper::layoutOutstanding("RAVI STORES", "Rs.86419753.19 Cr", rows,
                                                        "CUSTOMER STATEMENT OF ACCOUNT")
                      .pdf.bytes(),
                  "party statement");
}

TEST_F(PdfTextGapsTest, TheLedgerBookKeepsItsTextsApart) {
    const LedgerBookRequest request{
        .accountName = "Shop Rent Account",
        .accountCode = 5002,
        .from = QDate(2026, 10, 1),
        .to = QDate(2026, 10, 31),
        .opening = 98765432.1,
        .postings = {{.voucherNumber = "JRN/26-27/000123",
                      .voucherDate = "2026-10-01T10:00:00.000",
                      .narration = "Monthly rent of the shop and the godown behind it",
                      .amount = kPrice,
                      .accountSign = 1},
                     {.voucherNumber = "RCT/26-27/000004",
                      .voucherDate = "2026-10-02T09:00:00.000",
                      .narration = QVariant(),
                      .amount = 87654321.09,
                      .accountSign = -1}}};
    expectNoClash(ledger_book::layout(request).pdf.bytes(), "ledger book");
}

TEST_F(PdfTextGapsTest, TheGstReportKeepsItsColumnsApart) {
    gst::Gstr1Row row;
    row.invoiceNo = "INV/26-27/0001";
    row.hasInvoiceNo = true;
    row.partyName = "ACME TRADERS";
    row.invoiceValue = kPrice;
    row.cgst = 1111111.11;
    row.sgst = 1111111.11;
    expectNoClash(gst_report_pdf::layout(gst::gstr1Report({row, row}, {2027, 1, 15})), "GST report");
}

TEST(PdfTextGaps, TheCheckFindsTwoTextsThatRunTogether) {
    EXPECT_FALSE(isLoneFigure("Rs.12345678.91L+E:"));
    EXPECT_FALSE(isLoneFigure("12345678.9112345678.91"));
    EXPECT_TRUE(isLoneFigure("Rs.12345678.91"));
    EXPECT_TRUE(isLoneFigure("(₹12345678.91)"));
    EXPECT_TRUE(isLoneFigure("INV/26-27/0001"));
}

} // namespace
