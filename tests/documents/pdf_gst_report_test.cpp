// The printed GSTR-1 audit report: every report line one printed line in DejaVu Sans Mono, the
// columns aligned as in the text, the face shrunk so the longest line fits, pages as needed, and
// the hand-over to the print dialog under its job name.
#include "documents/pdf_gst_report.h"
#include "domain/gst_return_texts.h"
#include "support/fake_print_dialog.h"
#include "support/pdf_reading.h"
#include "support/pdf_tools.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

constexpr double kPageWidth = 595.28;
constexpr double kPageHeight = 841.89;

gst::Gstr1Row sale(const QString& number, const QString& party, double value, double tax) {
    gst::Gstr1Row row;
    row.invoiceNo = number;
    row.hasInvoiceNo = true;
    row.partyName = party;
    row.invoiceValue = value;
    row.cgst = tax / 2;
    row.sgst = tax / 2;
    return row;
}

QString reportOf(const QList<gst::Gstr1Row>& rows) {
    return gst::gstr1Report(rows, {2027, 1, 15});
}

TEST(GstReportPdf, ColumnsStayAlignedInTheFixedWidthFace) {
    const QString report = reportOf({sale("INV/0001", "ACME TRADERS", 1180.0, 180.0)});
    const QByteArray bytes = gst_report_pdf::layout(report);
    const PdfReading pdf(bytes);
    ASSERT_EQ(pdf.pageCount(), 1);
    EXPECT_NEAR(pdf.pageSize(0).width(), kPageWidth, 0.5);
    EXPECT_NEAR(pdf.pageSize(0).height(), kPageHeight, 0.5);
    // "GROSS VALUE" and the row's gross end in the same text column, so on the same x.
    const PdfWord head = pdf.only("VALUE");
    // The row's gross comes first; the summary repeats it.
    ASSERT_EQ(pdf.find("1180.00").size(), 2);
    const PdfWord gross = pdf.find("1180.00").first();
    const PdfWord total = pdf.only("SUMMARY TOTALS");
    EXPECT_NEAR(head.box.right(), gross.box.right(), 0.5);
    EXPECT_NEAR(pdf.only("PARTY").box.left(), pdf.only("ACME").box.left(), 0.5);
    // Lines in report order, one under the other.
    EXPECT_LT(head.box.top(), gross.box.top());
    EXPECT_LT(gross.box.top(), total.box.top());
    EXPECT_NEAR(pdf.only("INV NO").box.left(), gst_report_pdf::kMargin, 1.0);

    bool onlyMono = true;
    const QList<PdfFont> fonts = pdfFonts(bytes);
    ASSERT_FALSE(fonts.isEmpty());
    for (const PdfFont& f : fonts)
        onlyMono = onlyMono && f.embedded && f.name.contains("DejaVuSansMono");
    EXPECT_TRUE(onlyMono) << fonts.first().name.toStdString();
}

TEST(GstReportPdf, TheFaceShrinksSoTheLongestLineFitsWithoutWrapping) {
    const QString usual = reportOf({sale("INV/0001", "ACME", 100.0, 18.0)});
    const QString pushed = reportOf({sale(QString(60, 'N'), "ACME", 100.0, 18.0)});
    const double usualSize = gst_report_pdf::printSize(usual);
    const double pushedSize = gst_report_pdf::printSize(pushed);
    EXPECT_LE(usualSize, gst_report_pdf::kLargestSize);
    EXPECT_LT(pushedSize, usualSize);

    const PdfReading pdf(gst_report_pdf::layout(pushed));
    ASSERT_EQ(pdf.pageCount(), 1);
    const double rightEdge = kPageWidth - gst_report_pdf::kMargin + 0.5;
    for (const PdfWord& w : pdf.words())
        EXPECT_LE(w.box.right(), rightEdge) << w.text.toStdString();
    // The pushed line is still one line: its number and its gross stand side by side.
    EXPECT_NEAR(pdf.only(QString(60, 'N')).box.top(), pdf.only("ACME").box.top(), 0.5);
}

TEST(GstReportPdf, ALongMonthRunsOntoFurtherPagesLineByLine) {
    QList<gst::Gstr1Row> rows;
    for (int i = 1; i <= 150; ++i)
        rows.append(sale(QStringLiteral("INV/%1").arg(i, 4, 10, QLatin1Char('0')), "ACME", 118.0, 18.0));
    const QString report = reportOf(rows);
    const PdfReading pdf(gst_report_pdf::layout(report));
    ASSERT_GE(pdf.pageCount(), 2);
    int printedRows = 0;
    for (const PdfWord& w : pdf.words())
        printedRows += w.text.startsWith("INV/") ? 1 : 0;
    EXPECT_EQ(printedRows, 150);
    // Each line lands once, and every page keeps its margins.
    EXPECT_EQ(pdf.find("INV/0150").size(), 1);
    for (const PdfWord& w : pdf.words()) {
        EXPECT_GE(w.box.top(), gst_report_pdf::kMargin - 1.0);
        EXPECT_LE(w.box.bottom(), kPageHeight - gst_report_pdf::kMargin + 1.0);
    }
    EXPECT_EQ(pdf.only("SUMMARY TOTALS").page, pdf.pageCount() - 1);
}

TEST(GstReportPdf, PrintHandsTheReportToThePrintDialog) {
    const QString report = reportOf({sale("INV/0001", "ACME", 1180.0, 180.0)});
    struct Case {
        bool printed;
        std::optional<QString> failure;
    };
    for (const Case& c : {Case{true, {}}, Case{false, {}}, Case{true, QString("printer offline")}}) {
        ScopedFakePrintDialog dialog;
        dialog.script().printed = c.printed;
        dialog.script().failWith = c.failure;
        if (c.failure) {
            EXPECT_THROW(gst_report_pdf::print(report), std::exception);
        } else {
            EXPECT_EQ(gst_report_pdf::print(report), c.printed);
        }
        ASSERT_EQ(dialog.jobs().size(), 1);
        EXPECT_EQ(dialog.jobs()[0].jobName, "GSTR1_Audit_Report.pdf");
        EXPECT_TRUE(dialog.jobs()[0].fixedLayout);
        EXPECT_NE(PdfReading(dialog.jobs()[0].pdf).text().indexOf("ACME"), -1);
    }
}

} // namespace
