// Rows, columns, boxes, rules and lines of the page toolkit, read back from the rendered page:
// where each piece lands and what it paints.
#include "documents/pdf/blocks.h"
#include "documents/pdf/page_flow.h"
#include "documents/pdf/text.h"
#include "support/pdf_reading.h"

#include <gtest/gtest.h>

namespace {

using namespace pdf;
using testing_support::PdfReading;
using testing_support::PdfWord;

// The left margin is 40 and the right 30, so content runs from x = 40 to the page width less 30,
// and the first piece starts at y = 50, the top margin.
const PageSetup kSetup{kA4Portrait, QMarginsF(40, 50, 30, 50)};
const double kLeft = 40;
const double kRight = kA4Portrait.width() - 30;

// Renders the flow in the single-page mode, so a test whose content overflowed the page would fail
// with a LayoutError rather than spill onto a second page.
QByteArray onePage(const QList<Node>& flow) {
    return renderPdf(flow, kSetup, PageMode::singlePage);
}

// Each case lays out three 9-pt words in one row with a 10 pt gap and checks where A and B start
// and where C ends.
TEST(PdfRowTest, WidthsFollowTheirSizingAndSpaceBetweenPushesTheEndsApart) {
    struct Case {
        const char* name;
        QList<RowItem> items;
        Justify justify;
        // expected left edge of A, B and C, and right edge of C
        double aLeft, bLeft, cRight;
    };
    // Text at 9 pt, the size the expected widths below are measured at.
    auto t = [](const char* s, Align a = Align::left) {
        return text(QString::fromLatin1(s), TextStyle{9}, a);
    };
    const double gap = 10;
    const double room = kSetup.contentWidth();
    // Widths are measured with the same face metrics the renderer uses, so the expected edges
    // match its advances to within 0.05 pt.
    const double bWidth = faceFor(TextStyle{9})->metrics.horizontalAdvance(QStringLiteral("BBB"));
    const double cWidth = faceFor(TextStyle{9})->metrics.horizontalAdvance(QStringLiteral("CCC"));
    const double aWidth = faceFor(TextStyle{9})->metrics.horizontalAdvance(QStringLiteral("AAA"));
    // With spaceBetween, the room left after the three widths and two gaps is split over the two
    // spaces, so B moves right by half of it and C ends at kRight. With flex shares 1 and 3, A
    // takes a quarter of the room left after C and both gaps, so B starts at kLeft + that quarter
    // + gap.
    const Case cases[] = {
        {"natural, one after the other",
         {natural(t("AAA")), natural(t("BBB")), natural(t("CCC"))},
         Justify::start,
         kLeft,
         kLeft + aWidth + gap,
         kLeft + aWidth + bWidth + cWidth + 2 * gap},
        {"natural, pushed apart",
         {natural(t("AAA")), natural(t("BBB")), natural(t("CCC"))},
         Justify::spaceBetween,
         kLeft,
         kLeft + aWidth + gap + (room - aWidth - bWidth - cWidth - 2 * gap) / 2,
         kRight},
        {"fixed, flexible, fixed",
         {fixed(100, t("AAA")), flex(t("BBB")), fixed(50, t("CCC", Align::right))},
         Justify::start,
         kLeft,
         kLeft + 100 + gap,
         kRight},
        {"flexible shares",
         {flex(t("AAA"), 1), flex(t("BBB"), 3), natural(t("CCC"))},
         Justify::start,
         kLeft,
         kLeft + (room - cWidth - 2 * gap) / 4 + gap,
         kRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PdfReading pdf(onePage({row(c.items, {c.justify, CrossAlign::start, gap})}));
        EXPECT_NEAR(pdf.only("AAA").box.left(), c.aLeft, 0.05);
        EXPECT_NEAR(pdf.only("BBB").box.left(), c.bLeft, 0.05);
        EXPECT_NEAR(pdf.only("CCC").box.right(), c.cRight, 0.05);
    }
}

// Two thirty-word texts, each too wide for the row alone: each must narrow and wrap so that both
// stay between the margins with the 12 pt gap still between them.
TEST(PdfRowTest, NaturalChildrenNarrowAndWrapWhenTheRowHasNoRoomForThem) {
    QStringList many;
    for (int i = 0; i < 30; ++i)
        many << QStringLiteral("W%1").arg(i);
    const Node left = text(many.join(' '), TextStyle{9});
    const Node right = text(many.join(' ').toLower(), TextStyle{9}, Align::right);
    const PdfReading pdf(
        onePage({row({natural(left), natural(right)}, {Justify::spaceBetween, CrossAlign::start, 12})}));
    // The extremes start at the far ends so any word of either text pulls them in.
    double leftEnd = 0, rightStart = kRight;
    for (const PdfWord& w : pdf.words()) {
        EXPECT_GE(w.box.left(), kLeft - 0.05);
        EXPECT_LE(w.box.right(), kRight + 0.05);
        if (w.text.startsWith('W'))
            leftEnd = std::max(leftEnd, w.box.right());
        else
            rightStart = std::min(rightStart, w.box.left());
    }
    EXPECT_LE(leftEnd + 12, rightStart + 0.05);
    // W29 lies below W0 only if the left text wrapped onto more lines.
    EXPECT_GT(pdf.only("W29").box.top(), pdf.only("W0").box.top());
}

// A4 content here is about 525 pt wide, so 400 + 200 does not fit. The flex child's 200 counts
// against the room as well, as the second throw shows.
TEST(PdfRowTest, FixedWidthsWiderThanTheRowAreRefused) {
    EXPECT_THROW(onePage({row({fixed(400, gap(1)), fixed(200, gap(1))})}), LayoutError);
    EXPECT_THROW(onePage({row({fixed(400, gap(1)), flex(gap(1), 1, 200)})}), LayoutError);
}

TEST(PdfRowTest, ChildrenSitAtTheTopOrTheCentre) {
    const Node tall = column({text("T1"), text("T2"), text("T3")});
    for (CrossAlign align : {CrossAlign::start, CrossAlign::center, CrossAlign::end}) {
        SCOPED_TRACE(int(align));
        const PdfReading pdf(
            onePage({row({natural(tall), natural(text("SHORT"))}, {Justify::start, align, 8})}));
        const QRectF t1 = pdf.only("T1").box, t3 = pdf.only("T3").box, shortBox = pdf.only("SHORT").box;
        // Centre puts SHORT's middle at the middle of the column's span from T1's top to T3's
        // bottom; end puts its bottom on T3's bottom.
        const double expected = align == CrossAlign::start ? t1.top()
                                : align == CrossAlign::center
                                    ? (t1.top() + t3.bottom()) / 2 - shortBox.height() / 2
                                    : t3.bottom() - shortBox.height();
        EXPECT_NEAR(shortBox.top(), expected, 0.1);
    }
}

// The gap(20) is itself a child, so the column's 5 pt gap falls three times: ONE to TWO, TWO to
// the gap, and the gap to THREE, giving 50 + 2 line heights + 20 + 15.
TEST(PdfColumnTest, ChildrenStackWithTheGapAndAlignAcross) {
    const double lineHeight = faceFor(TextStyle{9})->metrics.height();
    struct Case {
        CrossAlign align;
        const char* name;
    };
    for (const Case& c : {Case{CrossAlign::start, "start"}, Case{CrossAlign::end, "end"},
                          Case{CrossAlign::stretch, "stretch"}}) {
        SCOPED_TRACE(c.name);
        const PdfReading pdf(
            onePage({column({text("ONE"), text("TWO"), gap(20), text("THREE")}, {5, c.align})}));
        const QRectF one = pdf.only("ONE").box, two = pdf.only("TWO").box, three = pdf.only("THREE").box;
        EXPECT_NEAR(one.top(), 50, 0.1);
        EXPECT_NEAR(two.top(), 50 + lineHeight + 5, 0.1);
        EXPECT_NEAR(three.top(), 50 + 2 * lineHeight + 20 + 3 * 5, 0.1);
        for (const QRectF& b : {one, two, three}) {
            // Under stretch the texts take the full width but keep their own left alignment, so
            // they sit at kLeft like start.
            if (c.align == CrossAlign::end)
                EXPECT_NEAR(b.right(), kRight, 0.05);
            else
                EXPECT_NEAR(b.left(), kLeft, 0.05);
        }
    }
}

TEST(PdfBoxTest, BorderPaddingAndFillSurroundTheContent) {
    // A 2 pt border, padding of 10 left, 6 top, 8 right and 12 bottom, and a fill inside the
    // border.
    const BoxStyle style{2, QColor(0x16, 0xA3, 0x4A), 4, QMarginsF(10, 6, 8, 12), QColor(0xF8, 0xD0, 0x70)};
    const Node boxed = box(text("INSIDE"), style);
    // The start-aligned column keeps the box at its natural width instead of stretching it to the
    // margins, which the right-border checks below rely on.
    const PdfReading pdf(onePage({column({boxed}, {0, CrossAlign::start}), text("AFTER")}));
    const QRectF inside = pdf.only("INSIDE").box;
    EXPECT_NEAR(inside.left(), kLeft + 2 + 10, 0.05);
    EXPECT_NEAR(inside.top(), 50 + 2 + 6, 0.1);
    const double height = 2 + 6 + faceFor(TextStyle{9})->metrics.height() + 12 + 2;
    const double width = 2 + 10 + faceFor(TextStyle{9})->metrics.horizontalAdvance("INSIDE") + 8 + 2;
    // AFTER follows with no space, so its top is the box's full height below the top margin.
    EXPECT_NEAR(pdf.only("AFTER").box.top(), 50 + height, 0.1);
    EXPECT_DOUBLE_EQ(boxed->naturalWidth(), width);

    // Border on the left edge half way down, fill inside the padding, nothing beyond the box.
    EXPECT_EQ(pdf.colourAt(0, kLeft + 1, 50 + height / 2).toStdString(), "#16a34a");
    // Two points past the border, this lies inside the 10 pt left padding, where only the fill
    // shows.
    EXPECT_EQ(pdf.colourAt(0, kLeft + 2 + 5, 50 + height / 2).toStdString(), "#f8d070");
    EXPECT_EQ(pdf.colourAt(0, kLeft + width - 1, 50 + height / 2).toStdString(), "#16a34a");
    EXPECT_EQ(pdf.colourAt(0, kLeft + width + 1, 50 + height / 2).toStdString(), "#ffffff");
    EXPECT_EQ(pdf.colourAt(0, kLeft + width / 2, 50 + height + 0.75).toStdString(), "#ffffff");
}

// The rule paints y 50 to 52; then 10 pt of gap puts the 120 pt line at y 62 to 64; then another
// 10 pt puts the right-aligned 60 pt line at y 74 to 76. Each check samples the middle of one
// stroke.
TEST(PdfStrokeTest, RulesSpanTheWidthAndLinesKeepTheirLength) {
    const QColor red(0xDC, 0x26, 0x26);
    const PdfReading pdf(onePage({rule(2, red), gap(10), line(120, 2, red), gap(10),
                                  column({line(60, 2, red)}, {0, CrossAlign::end})}));
    const std::string r = "#dc2626", white = "#ffffff";
    // The rule: from margin to margin, 2 pt thick.
    EXPECT_EQ(pdf.colourAt(0, kLeft + 0.5, 51).toStdString(), r);
    EXPECT_EQ(pdf.colourAt(0, kRight - 0.5, 51).toStdString(), r);
    EXPECT_EQ(pdf.colourAt(0, kLeft - 1, 51).toStdString(), white);
    EXPECT_EQ(pdf.colourAt(0, kRight + 1, 51).toStdString(), white);
    EXPECT_EQ(pdf.colourAt(0, kLeft + 50, 53).toStdString(), white);
    // The line: 120 long from the left.
    EXPECT_EQ(pdf.colourAt(0, kLeft + 119, 63).toStdString(), r);
    EXPECT_EQ(pdf.colourAt(0, kLeft + 121, 63).toStdString(), white);
    // A line in a right-aligned column ends at the right margin.
    EXPECT_EQ(pdf.colourAt(0, kRight - 59, 75).toStdString(), r);
    EXPECT_EQ(pdf.colourAt(0, kRight - 61, 75).toStdString(), white);
}

} // namespace
