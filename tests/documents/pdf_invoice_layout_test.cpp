// The A4 writer's layout, on the positions of the text read back: everything inside the margins,
// no two texts on top of each other, figures kept whole on one line, the right-hand blocks flush
// with the right margin, the signature row on the bottom margin, and long documents continued
// over pages.
#include "data/database_helper.h"
#include "support/a4_print_fixture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

constexpr double kMargin = 32;
const double kRight = 595.28 - kMargin;
const double kBottom = 841.89 - kMargin;
constexpr double kTolerance = 0.1;

class A4LayoutTest : public A4PrintTest {
protected:
    // A document that strains the layout: a 90-character name, a four-digit quantity and a long
    // address, `lines` lines in all.
    static SampleDocument crowded(int lines) {
        SampleDocument d;
        d.lines = sampleLines(lines);
        d.lines[0].name =
            QString("PREMIUM BASMATI RICE EXTRA LONG GRAIN AGED TWO YEARS SUPER KERNEL FAMILY PACK OF TEN KG")
                .leftJustified(90, 'X');
        d.lines[std::min(lines, 2) - 1].qty = 1000;
        d.partyAddress =
            "Door 4, Second Floor, Bazaar Street, Near The Old Clock Tower, Madurai, Tamil Nadu 625001";
        return d;
    }
};

void expectInsideTheMargins(const PdfReading& pdf) {
    for (const PdfWord& w : pdf.words()) {
        EXPECT_GE(w.box.left(), kMargin - kTolerance) << w.text.toStdString();
        EXPECT_LE(w.box.right(), kRight + kTolerance) << w.text.toStdString();
        EXPECT_GE(w.box.top(), kMargin - kTolerance) << w.text.toStdString();
        EXPECT_LE(w.box.bottom(), kBottom + kTolerance) << w.text.toStdString();
    }
}

void expectNoOverlaps(const PdfReading& pdf) {
    const QList<PdfWord>& words = pdf.words();
    for (qsizetype i = 0; i < words.size(); ++i)
        for (qsizetype k = i + 1; k < words.size(); ++k) {
            if (words[i].page != words[k].page)
                continue;
            // Boxes that only touch (lines set one under the other) do not overlap.
            const QRectF shared = words[i].box.adjusted(0.05, 0.05, -0.05, -0.05).intersected(words[k].box);
            EXPECT_TRUE(shared.isEmpty())
                << words[i].text.toStdString() << " overlaps " << words[k].text.toStdString();
        }
}

TEST_F(A4LayoutTest, EveryKindStaysInsideTheMarginsWithoutOverlapsOnOneOrManyPages) {
    for (ErpDocumentType type : {ErpDocumentType::salesInvoice, ErpDocumentType::purchaseInvoice,
                                 ErpDocumentType::salesReturn, ErpDocumentType::purchaseReturn}) {
        for (int lines : {3, 45}) {
            SCOPED_TRACE(toString(type).toStdString() + " with " + std::to_string(lines) + " lines");
            ASSERT_TRUE(printAs(type, crowded(lines)));
            const PdfReading pdf = lastPrinted();
            EXPECT_EQ(pdf.pageCount() > 1, lines > 3);
            expectInsideTheMargins(pdf);
            expectNoOverlaps(pdf);
            // The quantity keeps whole with its unit, its column widened into the description's.
            const PdfWord quantity = pdf.only("1000 PCS");
            EXPECT_NEAR(quantity.box.right(), pdf.find("QTY").first().box.right(), kTolerance);
            EXPECT_NEAR(quantity.box.height(), pdf.find("ITEM 2").first().box.height(), kTolerance);
        }
    }
}

TEST_F(A4LayoutTest, LongRatesAndAmountsKeepWholeOnOneLineAtTheCompanysDecimals) {
    SampleDocument d;
    d.lines = {DocumentLine{1, "LATHE", 1234567.89, 1, "PCS", 18.0},
               DocumentLine{2, "TURBINE", 1234567890.0, 10, "SETS", 5.0},
               DocumentLine{3, "BOLTS", 2.5, 4, "PCS", 12.0}};
    struct Case {
        int places;
        // Per line: its rate and its amount, both at the company's places.
        QList<std::pair<QString, QString>> cells;
    } cases[] = {
        {2, {{"1234567.89", "1234567.89"}, {"1234567890.00", "12345678900.00"}, {"2.50", "10.00"}}},
        {3, {{"1234567.890", "1234567.890"}, {"1234567890.000", "12345678900.000"}, {"2.500", "10.000"}}},
        {0, {{"1234568", "1234568"}, {"1234567890", "12345678900"}, {"3", "10"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.places);
        DatabaseHelper::instance().updateCompanyProfileFields({{"decimal_places", c.places}});
        ASSERT_TRUE(printAs(ErpDocumentType::salesInvoice, d));
        const PdfReading pdf = lastPrinted();
        expectInsideTheMargins(pdf);
        expectNoOverlaps(pdf);
        const double cellHeight = pdf.only("LATHE").box.height();
        const PdfWord rateHead = pdf.only("RATE"), amountHead = pdf.only("AMOUNT");
        for (qsizetype i = 0; i < c.cells.size(); ++i) {
            const auto& [rate, amount] = c.cells[i];
            SCOPED_TRACE(rate.toStdString());
            // Each figure is one word at the cell's own size, right under its head, on its line.
            const PdfWord name = pdf.only(d.lines[i].name);
            auto cellOf = [&](const QString& figure, const PdfWord& head) {
                for (const PdfWord& w : pdf.find(figure))
                    if (std::abs(w.box.center().y() - name.box.center().y()) < 0.5 &&
                        std::abs(w.box.right() - head.box.right()) < kTolerance)
                        return w;
                ADD_FAILURE() << figure.toStdString() << " is not whole under " << head.text.toStdString();
                return PdfWord{};
            };
            EXPECT_NEAR(cellOf(rate, rateHead).box.height(), cellHeight, kTolerance);
            EXPECT_NEAR(cellOf(amount, amountHead).box.height(), cellHeight, kTolerance);
        }
        EXPECT_EQ(pdf.only("10 SETS").box.top(), pdf.only("TURBINE").box.top());
        // Every summary figure is one word with the company's decimals.
        const QRegularExpression figure(c.places == 0 ? QStringLiteral("^\\d+$")
                                                      : QStringLiteral("^\\d+\\.\\d{%1}$").arg(c.places));
        for (const char* label : {"Gross Subtotal", "CGST", "SGST", "Net Payable Total"}) {
            const PdfWord at = pdf.only(label);
            QList<PdfWord> value;
            for (const PdfWord& w : pdf.wordsOn(at.page))
                if (w.box.left() > at.box.right() && std::abs(w.box.center().y() - at.box.center().y()) < 3 &&
                    w.text != "₹")
                    value << w;
            ASSERT_EQ(value.size(), 1) << label;
            EXPECT_TRUE(figure.match(value[0].text).hasMatch())
                << label << ": " << value[0].text.toStdString();
            EXPECT_NEAR(value[0].box.right(), kRight, kTolerance) << label;
        }
    }
}

TEST_F(A4LayoutTest, RightHandBlocksEndAtTheRightMargin) {
    ASSERT_TRUE(printAs(ErpDocumentType::salesInvoice, crowded(3)));
    const PdfReading pdf = lastPrinted();
    for (const char* s : {"TAX INVOICE", "₹ 52815.00", "Authorized Personnel Signatory", "For ACME TRADERS"})
        EXPECT_NEAR(pdf.only(s).box.right(), kRight, kTolerance) << s;
    // Inside the reference box: its 1-point border and 6 points of padding.
    for (const char* s : {"Doc No: INV/26-27/0001", "Date: 2026-12-15", "Payment Mode: CREDIT"})
        EXPECT_NEAR(pdf.only(s).box.right(), kRight - 7, kTolerance) << s;
    const PdfWord date = pdf.only("Date: 2026-12-15");
    EXPECT_EQ(pdf.colourAt(0, kRight - 0.5, date.box.center().y()).toStdString(), "#e2e8f0");
    // Table cells: 4 points of padding inside the last column.
    EXPECT_NEAR(pdf.only("AMOUNT").box.right(), kRight - 4, kTolerance);
    EXPECT_NEAR(pdf.find("150.00").first().box.right(), kRight - 4, kTolerance);
    // The summary column is 200 wide and ends at the margin.
    EXPECT_NEAR(pdf.only("Gross Subtotal").box.left(), kRight - 200, kTolerance);
}

// How far above `word` the nearest ink of its page is, in points: the white above a block.
double whiteAbove(const PdfReading& pdf, const PdfWord& word) {
    const double x = word.box.left() + 2;
    for (double y = word.box.top() - 0.25; y > word.box.top() - 80; y -= 0.25)
        if (pdf.colourAt(word.page, x, y) != "#ffffff")
            return word.box.top() - y;
    return 80;
}

// The terms and the summary stand 15 points under the line that closes the table; the party block
// 10 under the rule beneath the heading. Both blocks open with a label of one style, whose box
// stands alike in its line, so the white above each differs by what the layout puts between.
TEST_F(A4LayoutTest, TheSummaryStandsFifteenPointsUnderTheTable) {
    for (const int lines : {1, 3, 12}) {
        SCOPED_TRACE(lines);
        ASSERT_TRUE(printAs(ErpDocumentType::salesInvoice, crowded(lines)));
        const PdfReading pdf = lastPrinted();
        const double underTable = whiteAbove(pdf, pdf.only("Terms & Conditions:"));
        const double underRule = whiteAbove(pdf, pdf.only("BILL TO (CUSTOMER):"));
        EXPECT_NEAR(underTable - underRule, 15.0 - 10.0, 0.75) << underTable << " / " << underRule;
    }
}

TEST_F(A4LayoutTest, TheSignatureRowStandsOnTheBottomMarginOfTheLastPage) {
    for (int lines : {1, 60}) {
        SCOPED_TRACE(lines);
        ASSERT_TRUE(printAs(ErpDocumentType::salesReturn, crowded(lines)));
        const PdfReading pdf = lastPrinted();
        const PdfWord signatory = pdf.only("Authorized Personnel Signatory");
        const PdfWord forCompany = pdf.only("For ACME TRADERS");
        const PdfWord receiver = pdf.only("Receiver Signature & Seal");
        EXPECT_EQ(signatory.page, pdf.pageCount() - 1);
        EXPECT_EQ(receiver.page, signatory.page);
        EXPECT_NEAR(signatory.box.bottom(), kBottom, 0.2);
        EXPECT_NEAR(receiver.box.left(), kMargin, kTolerance);
        // Centred: the receiver's block (text, 25 points, a half-point line) sits midway
        // down the signatory's block (text, 25, a line, 3, text).
        const double receiverBlock = receiver.box.height() + 25 + 0.5;
        EXPECT_NEAR(receiver.box.top() + receiverBlock / 2,
                    (forCompany.box.top() + signatory.box.bottom()) / 2, 0.2);
        // The signature lines themselves.
        EXPECT_EQ(pdf.colourAt(signatory.page, kMargin + 60, receiver.box.bottom() + 25.25).toStdString(),
                  "#475569");
        EXPECT_EQ(pdf.colourAt(signatory.page, kMargin + 121, receiver.box.bottom() + 25.25).toStdString(),
                  "#ffffff");
        EXPECT_EQ(pdf.colourAt(signatory.page, kRight - 139, signatory.box.top() - 3.25).toStdString(),
                  "#475569");
    }
}

TEST_F(A4LayoutTest, SixtyLinesContinueOverPagesWithTheHeadRowOnEachAndTheSummaryOnceAtTheEnd) {
    SampleDocument d;
    d.lines = sampleLines(60);
    ASSERT_TRUE(printAs(ErpDocumentType::salesInvoice, d));
    const PdfReading pdf = lastPrinted();
    ASSERT_GE(pdf.pageCount(), 2);
    const int last = pdf.pageCount() - 1;
    for (int p = 0; p <= last; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(headFill(pdf, p).toStdString(), "#0f172a");
        int heads = 0;
        for (const PdfWord& w : pdf.find("ITEM DESCRIPTION"))
            heads += w.page == p ? 1 : 0;
        EXPECT_EQ(heads, 1);
    }
    // The heading and the party on the first page only; terms, summary and signature once, last.
    EXPECT_EQ(pdf.only("TAX INVOICE").page, 0);
    EXPECT_EQ(pdf.only("BILL TO (CUSTOMER):").page, 0);
    EXPECT_EQ(pdf.only("Terms & Conditions:").page, last);
    EXPECT_EQ(pdf.only("Gross Subtotal").page, last);
    EXPECT_EQ(pdf.only("Net Payable Total").page, last);
    EXPECT_EQ(pdf.only("₹ 9450.00").page, last);
    // Every line once, in order, never split over a page.
    int page = 0;
    double top = 0;
    for (int i = 1; i <= 60; ++i) {
        const PdfWord line = pdf.only(QStringLiteral("%1 ITEM %1").arg(i));
        EXPECT_TRUE(line.page > page || (line.page == page && line.box.top() > top)) << i;
        page = line.page;
        top = line.box.top();
    }
    expectInsideTheMargins(pdf);
}

} // namespace
