// The GST desk's texts: the month of a moment, the rows' derived figures, the listing with its
// quoting, and the fixed-width report, each against the exact text.
#include "domain/gst_return_texts.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace gst;

namespace {

// kColumns names the ten query columns in the order row() lays out its cells, so rowsOf can pair
// cells and columns by index.
const QStringList kColumns = {"invoice_no",  "invoice_date",   "invoice_value", "cgst_total",
                              "sgst_total",  "igst_total",     "party_code",    "party_name",
                              "party_gstin", "place_of_supply"};

// One row as the GSTR-1 query yields it; an invalid QVariant is a NULL cell.
QVariantList row(const QVariant& number, double value, double cgst, double sgst, double igst,
                 const QVariant& name = {}, const QVariant& gstin = {}, const QVariant& place = {}) {
    // The date is fixed in January 2027 and the party code is always NULL, so only the number, the
    // amounts and the party texts vary between rows.
    return {number, "2027-01-05T10:00:00.000", value, cgst, sgst, igst, QVariant(), name, gstin, place};
}

// rowsOf turns each cell list into a map keyed by kColumns, as a query result would arrive, and
// reads them all through readGstr1Rows. Each list must hold ten cells.
QList<Gstr1Row> rowsOf(std::initializer_list<QVariantList> rows) {
    QList<QVariantMap> maps;
    for (const QVariantList& cells : rows) {
        QVariantMap map;
        for (qsizetype i = 0; i < kColumns.size(); ++i)
            map.insert(kColumns[i], cells[i]);
        maps.append(map);
    }
    return readGstr1Rows(maps);
}

// monthOf spans the first to the last day of the given day's month and follows the Gregorian leap
// rule. 2028 is a leap year, so February ends on the 29th. 2100 is divisible by 100 but not by
// 400, so it is not a leap year.
TEST(GstMonth, RunsFromTheFirstToTheLastDayOfTheMonth) {
    struct Case {
        QDate day;
        QDate first;
        QDate last;
    };
    const Case cases[] = {
        {{2027, 1, 31}, {2027, 1, 1}, {2027, 1, 31}},
        {{2028, 2, 10}, {2028, 2, 1}, {2028, 2, 29}}, // leap year
        {{2027, 2, 28}, {2027, 2, 1}, {2027, 2, 28}},
        {{2100, 2, 1}, {2100, 2, 1}, {2100, 2, 28}}, // a century that is not a leap year
        {{2026, 12, 15}, {2026, 12, 1}, {2026, 12, 31}},
        {{2027, 4, 1}, {2027, 4, 1}, {2027, 4, 30}},
    };
    for (const Case& c : cases) {
        const Month m = monthOf(c.day);
        EXPECT_EQ(m.first, c.first) << c.day.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(m.last, c.last) << c.day.toString(Qt::ISODate).toStdString();
    }
}

TEST(GstMonth, TitleIsTheEnglishMonthInUpperCaseWhateverTheLocale) {
    const QLocale was;
    // The default locale is switched to German to show that the title ignores it. The previous
    // default, saved first, is restored at the end, and EXPECT does not stop the test on failure,
    // so the restore still runs.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(monthTitle({2027, 3, 9}), "MARCH 2027");
    EXPECT_EQ(monthTitle({2028, 2, 29}), "FEBRUARY 2028");
    EXPECT_EQ(monthTitle({2026, 12, 1}), "DECEMBER 2026");
    QLocale::setDefault(was);
}

// In a row of all NULLs the texts show their fallbacks and the amounts read as zero. In the second
// row, taxable is the value less its taxes, 1180 - 90 - 90 - 0 = 1000, and total GST is 90 + 90 +
// 0 = 180.
TEST(GstRows, MissingTextsStayUnsetAndMissingAmountsReadAsZero) {
    const QList<Gstr1Row> rows = rowsOf({
        {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
         QVariant(), QVariant()},
        row("INV/1", 1180.0, 90.0, 90.0, 0.0, "ACME", "33AAA", "KERALA"),
    });
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(invoiceNoShown(rows[0]), "N/A");
    EXPECT_EQ(partyNameShown(rows[0]), "Walk-In Customer");
    EXPECT_EQ(gstinStatusShown(rows[0]), "UNREGISTERED (B2C)");
    EXPECT_EQ(placeOfSupplyShown(rows[0]), "TAMIL NADU");
    EXPECT_EQ(rows[0].taxable(), 0.0);
    EXPECT_EQ(rows[0].totalGst(), 0.0);

    EXPECT_EQ(invoiceNoShown(rows[1]), "INV/1");
    EXPECT_EQ(partyNameShown(rows[1]), "ACME");
    EXPECT_EQ(gstinStatusShown(rows[1]), "33AAA");
    EXPECT_EQ(placeOfSupplyShown(rows[1]), "KERALA");
    EXPECT_NEAR(rows[1].taxable(), 1000.0, 1e-9);
    EXPECT_NEAR(rows[1].totalGst(), 180.0, 1e-9);
}

// Empty text counts as a value, so each shown field stays empty instead of taking the fallback
// used for NULL.
TEST(GstRows, EmptyTextIsAValueNotAMissingOne) {
    const QList<Gstr1Row> rows = rowsOf({row("", 10.0, 0.0, 0.0, 0.0, "", "", "")});
    EXPECT_EQ(invoiceNoShown(rows[0]), "");
    EXPECT_EQ(partyNameShown(rows[0]), "");
    EXPECT_EQ(gstinStatusShown(rows[0]), "");
    EXPECT_EQ(placeOfSupplyShown(rows[0]), "");
}

// amountText writes two decimals, a minus sign for negatives and no grouping. 0.125 rounds to
// 0.13, and -0.001 rounds to zero and loses its sign.
TEST(GstTexts, AmountsHaveTwoDecimalsASignAndNoGrouping) {
    const std::pair<double, const char*> cases[] = {
        {0.0, "0.00"},     {1000.0, "1000.00"}, {1234567.891, "1234567.89"},
        {-12.5, "-12.50"}, {0.125, "0.13"},     {-0.001, "0.00"}, // rounds to zero: no sign on a zero
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(amountText(value), QString::fromUtf8(text)) << value;
}

// csvField quotes a field only when it holds a comma, a double quote, a line feed or a carriage
// return, and it doubles any inner quote. Single quotes and empty text pass unchanged.
TEST(GstTexts, ListingFieldsAreQuotedOnlyWhenTheyNeedIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"INV/26-27/0001", "INV/26-27/0001"},
        {"", ""},
        {"KERALA, SOUTH", "\"KERALA, SOUTH\""},
        {"33\"AB", "\"33\"\"AB\""},
        {"TWO\nLINES", "\"TWO\nLINES\""},
        {"CR\rHERE", "\"CR\rHERE\""},
        {"'single'", "'single'"},
    };
    for (const auto& [text, field] : cases)
        EXPECT_EQ(csvField(QString::fromUtf8(text)), QString::fromUtf8(field)) << text;
}

// The party name is quoted on each row, even a plain name or the walk-in fallback, while other
// texts follow csvField's rule. Taxable is 1000 + 500 + 200 = 1700. CGST and SGST are each 90 + 0
// + 18 = 108, and IGST is 90. Gross is 1180 + 590 + 236 = 2006.
TEST(GstListing, HeadRowsAndTotalsLineEachEndWithALineFeed) {
    const QList<Gstr1Row> rows = rowsOf({
        row("INV/26-27/0001", 1180.0, 90.0, 90.0, 0.0, "ACME TRADERS", "33ABCDE1234F1Z5", "TAMIL NADU"),
        row("INV/26-27/0002", 590.0, 0.0, 0.0, 90.0),
        row("PRN/26-27/0001", 236.0, 18.0, 18.0, 0.0, "SAY \"HELLO\" LTD", QVariant(), "KERALA"),
    });
    EXPECT_EQ(
        gstr1Listing(rows),
        "Invoice No,Party/Customer Name,GSTIN Status,Place of Supply,Taxable Amount,CGST,SGST,IGST,"
        "Gross Total Value\n"
        "INV/26-27/0001,\"ACME TRADERS\",33ABCDE1234F1Z5,TAMIL NADU,1000.00,90.00,90.00,0.00,1180.00\n"
        "INV/26-27/0002,\"Walk-In Customer\",UNREGISTERED (B2C),TAMIL NADU,500.00,0.00,0.00,90.00,590.00\n"
        "PRN/26-27/0001,\"SAY \"\"HELLO\"\" LTD\",UNREGISTERED (B2C),KERALA,200.00,18.00,18.00,0.00,236.00\n"
        "TOTAL SUMMARY,,,,1700.00,108.00,108.00,90.00,2006.00\n");
}

// A number, GSTIN or state holding a comma or a quote is quoted, so the row keeps its nine
// columns. The final line feed leaves an empty fourth part after the split.
TEST(GstListing, ACommaOrQuoteInNumberGstinOrStateKeepsTheColumns) {
    const QList<Gstr1Row> rows = rowsOf({
        row("INV,7", 118.0, 9.0, 9.0, 0.0, "A, B", "33\"X", "ANDHRA, PRADESH"),
    });
    const QStringList lines = gstr1Listing(rows).split('\n');
    ASSERT_EQ(lines.size(), 4); // head, row, totals and the empty text after the last line feed
    EXPECT_EQ(lines[1], "\"INV,7\",\"A, B\",\"33\"\"X\",\"ANDHRA, PRADESH\",100.00,9.00,9.00,0.00,118.00");
    EXPECT_EQ(lines[3], "");
}

// With no rows the listing holds only the heading line and a totals line of zeros.
TEST(GstListing, NoRowsGiveTheHeadAndZeroTotals) {
    EXPECT_EQ(gstr1Listing({}),
              "Invoice No,Party/Customer Name,GSTIN Status,Place of Supply,Taxable Amount,CGST,SGST,IGST,"
              "Gross Total Value\n"
              "TOTAL SUMMARY,,,,0.00,0.00,0.00,0.00,0.00\n");
}

// The 25-character name is cut to 17 characters plus "...", and the longer GSTIN is cut to its
// first 16 characters. A NULL number shows "N/A" and a missing GSTIN shows "B2C RETAIL". The
// period comes from monthTitle of the given day. Totals are 1000 + 500 + 100 + 50 = 1650 taxable,
// 180 + 90 = 270 GST and 1920 gross.
TEST(GstReport, FixedWidthLinesWithCutsAndPushedFields) {
    const QList<Gstr1Row> rows = rowsOf({
        row("INV/0001", 1180.0, 90.0, 90.0, 0.0, "ACME TRADERS", "33ABCDE1234F1Z5", "TAMIL NADU"),
        // 25 characters of name, a GSTIN of 18 and no party at all
        row("INV/0002", 590.0, 0.0, 0.0, 90.0, "ABCDEFGHIJKLMNOPQRSTUVWXY", "33ABCDE1234F1Z5XY"),
        row(QVariant(), 100.0, 0.0, 0.0, 0.0),
        // a number of 14 characters pushes the rest of its line 2 to the right
        row("INV/26-27/0003", 50.0, 0.0, 0.0, 0.0, "EXACTLY TWENTY CHARS"),
    });
    const QString expected =
        "==========================================================================================\n"
        "                                  QUENLO ERP - GSTR-1 AUDIT REPORT                        \n"
        "                                  PERIOD: JANUARY 2027                                \n"
        "==========================================================================================\n"
        "INV NO       PARTY NAME             GSTIN STATUS        TAXABLE AMT  TOTAL GST  GROSS VALUE\n"
        "------------------------------------------------------------------------------------------\n"
        "INV/0001     ACME TRADERS           33ABCDE1234F1Z5         1000.00     180.00      1180.00\n"
        "INV/0002     ABCDEFGHIJKLMNOPQ...   33ABCDE1234F1Z5X         500.00      90.00       590.00\n"
        "N/A          Walk-In Customer       B2C RETAIL               100.00       0.00       100.00\n"
        "INV/26-27/0003 EXACTLY TWENTY CHARS   B2C RETAIL                50.00       0.00        50.00\n"
        "------------------------------------------------------------------------------------------\n"
        "SUMMARY TOTALS                                              1650.00     270.00      1920.00\n"
        "==========================================================================================\n";
    const QString report = gstr1Report(rows, {2027, 1, 31});
    EXPECT_EQ(report, expected);
    // Line by line, for a readable failure.
    const QStringList got = report.split('\n');
    const QStringList want = expected.split('\n');
    ASSERT_EQ(got.size(), want.size());
    for (qsizetype i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i], want[i]) << "line " << i + 1;
}

TEST(GstReport, RuledLinesAreNinetyWideAndTheTitleLinesToo) {
    // With no rows the report has nine lines. The rules and the title line are 90 wide. The period
    // line pads its text with 34 spaces before and 32 after, and the totals line right-aligns each
    // zero in its column.
    const QStringList lines = gstr1Report({}, {2028, 2, 29}).split('\n');
    ASSERT_EQ(lines.size(), 10); // nine lines and the empty text after the last line feed
    for (int i : {0, 1, 3, 5, 6, 8})
        EXPECT_EQ(lines[i].size(), 90) << "line " << i + 1;
    EXPECT_EQ(lines[2], QString(34, ' ') + "PERIOD: FEBRUARY 2028" + QString(32, ' '));
    EXPECT_EQ(lines[7], "SUMMARY TOTALS" + QString(49, ' ') + "0.00" + QString(7, ' ') + "0.00" +
                            QString(9, ' ') + "0.00");
    EXPECT_EQ(lines[9], "");
}

// Under another regime the report names the company's tax, and each column is as wide as its
// widest text: every figure ends where its heading ends, and no line runs past the rules.
TEST(GstReport, AnotherRegimesReportHoldsEveryFigureInItsColumnBetweenTheRules) {
    // Each case gives a regime, its decimal places, and the title and headings its report must use
    // instead of the GST ones.
    struct Case {
        const char* regime;
        int places;
        const char* title;
        const char* taxHeading;
        const char* numberHeading;
    };
    const Case cases[] = {
        {"US_SALES_TAX", 2, "QUENLO ERP - SALES TAX AUDIT REPORT", "TOTAL SALES TAX", "TAX ID STATUS"},
        {"UAE_VAT", 3, "QUENLO ERP - VAT AUDIT REPORT", "TOTAL VAT", "TRN STATUS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.regime);
        // settingsUnder gives the named regime's company settings. places is then overwritten, so
        // the VAT case writes three decimals.
        company::Settings company = company::settingsUnder(c.regime);
        company.places = c.places;
        QList<Gstr1Row> rows = rowsOf({
            row("INV/26-27/0001", 1234567890.125, 0, 0, 0, "ACME TRADERS", "100123456700003"),
            row("INV/0002", 10.5, 0, 0, 0),
        });
        // The rows' vat is set directly after reading. This gives the tax column a large and a
        // small figure to align.
        rows[0].vat = 58787994.768;
        rows[1].vat = 0.5;
        const QStringList lines = linesOf(gstr1Report(rows, {2027, 1, 31}, company));
        ASSERT_EQ(lines.size(), 11);
        EXPECT_EQ(lines[1].trimmed(), c.title);
        // The width comes from the first rule rather than a fixed 90, since the columns grow with
        // their widest text. Each line must stay within that width and carry no "GST".
        const qsizetype width = lines[0].size();
        for (int i : {0, 3, 5, 8, 10})
            EXPECT_EQ(lines[i], QString(width, i == 5 || i == 8 ? '-' : '=')) << "line " << i + 1;
        for (const QString& line : lines) {
            EXPECT_LE(line.size(), width) << line.toStdString();
            EXPECT_FALSE(line.contains("GST")) << line.toStdString();
        }
        const QString& heading = lines[4];
        EXPECT_TRUE(heading.contains(c.numberHeading)) << heading.toStdString();
        // The amount columns' right ends, as the heading line places them.
        QList<qsizetype> ends;
        for (const QString& title : {QString("TAXABLE AMT"), QString(c.taxHeading), QString("GROSS VALUE")}) {
            const qsizetype at = heading.indexOf(title);
            ASSERT_GE(at, 0) << title.toStdString();
            ends << at + title.size();
        }
        // The lambda searches backward for each figure from the spot where it would have to start,
        // then expects it to end exactly at its column's edge. A figure off by a single character
        // fails.
        const auto expectFiguresAtTheEnds = [&](const QString& line, const QStringList& figures) {
            for (int i = 0; i < 3; ++i) {
                const qsizetype at = line.lastIndexOf(figures[i], ends[i] - figures[i].size());
                EXPECT_EQ(at + figures[i].size(), ends[i])
                    << line.toStdString() << " " << figures[i].toStdString();
            }
        };
        // Each row's taxable, tax and gross figures, and then the totals, are formatted at the
        // case's places and checked against the column ends.
        const Gstr1Totals totals = totalsOf(rows);
        for (int i = 0; i < 2; ++i)
            expectFiguresAtTheEnds(lines[6 + i], {amountText(rows[i].taxable(), c.places),
                                                  amountText(rows[i].totalGst(), c.places),
                                                  amountText(rows[i].invoiceValue, c.places)});
        expectFiguresAtTheEnds(lines[9],
                               {amountText(totals.taxable, c.places), amountText(totals.totalGst(), c.places),
                                amountText(totals.gross, c.places)});
        // The number column is as wide as its longest number here, so a single space separates
        // "INV/26-27/0001" from the party name.
        EXPECT_TRUE(lines[6].startsWith("INV/26-27/0001 ACME TRADERS")) << lines[6].toStdString();
    }
}

// deskWords picks the desk's caption, button, message, section titles, report and print titles and
// PDF name by regime. It uses the GSTR-1 and Indian return wording under INDIAN_GST, and VAT or
// sales tax wording otherwise.
TEST(GstDesk, WordsAreTheIndianReturnsUnderGstAndTheCompanysTaxOtherwise) {
    struct Case {
        const char* regime;
        QStringList words;
    };
    const Case cases[] = {
        {"INDIAN_GST",
         {"Section 4 & 5: Taxable Outward Supplies", "EXPORT GSTR-1 TO EXCEL",
          "📊 GSTR-1 Excel Spreadsheet generated successfully! Output compiled to console log trace.",
          "3.1 Details of Outward Supplies (Output Tax Liabilities)",
          "4. Eligible Input Tax Credit (ITC Ledger Status)", "QUENLO ERP - GSTR-1 AUDIT REPORT",
          "GSTR-1 Audit Report", "GSTR1_Audit_Report.pdf"}},
        {"UAE_VAT",
         {"Taxable Outward Supplies", "EXPORT VAT LISTING TO EXCEL",
          "📊 VAT listing generated successfully! Output compiled to console log trace.",
          "Details of Outward Supplies (Output Tax Liabilities)", "Eligible Input VAT Credit",
          "QUENLO ERP - VAT AUDIT REPORT", "VAT Audit Report", "VAT_Audit_Report.pdf"}},
        {"US_SALES_TAX",
         {"Taxable Outward Supplies", "EXPORT SALES TAX LISTING TO EXCEL",
          "📊 Sales Tax listing generated successfully! Output compiled to console log trace.",
          "Details of Outward Supplies (Output Tax Liabilities)", "Eligible Input Sales Tax Credit",
          "QUENLO ERP - SALES TAX AUDIT REPORT", "Sales Tax Audit Report", "Sales_Tax_Audit_Report.pdf"}},
    };
    for (const Case& c : cases) {
        const DeskWords w = deskWords(company::settingsUnder(c.regime));
        EXPECT_EQ(QStringList({w.listCaption, w.exportButton, w.exportDone, w.outwardTitle, w.inputTitle,
                               w.reportTitle, w.printTitle, w.printJob}),
                  c.words)
            << c.regime;
    }
}

} // namespace
