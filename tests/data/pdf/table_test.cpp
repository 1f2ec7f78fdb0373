// Tables of the page toolkit: column widths, padded and aligned cells, fills and lines, and how a
// page flow splits a table between its rows with or without repeating the head row.
#include "data/pdf/blocks.h"
#include "data/pdf/page_flow.h"
#include "data/pdf/table.h"
#include "data/pdf/text.h"
#include "support/pdf_reading.h"

#include <gtest/gtest.h>

namespace {

using namespace pdf;
using testing_support::PdfReading;
using testing_support::PdfWord;

// The margins are given as left, top, right, bottom, so every table starts at x 40 and y 50, and
// no row may pass the page height minus 50.
const PageSetup kSetup{kA4Portrait, QMarginsF(40, 50, 40, 50)};
const double kLeft = 40;
// Columns share this width: the two fixed widths come off first and the flexible ones split what
// is left.
const double kWidth = kSetup.contentWidth();
// Each side of the padding has a different value (left 4, top 6, right 5, bottom 3), so a check
// would fail if two sides were swapped.
const QMarginsF kPadding(4, 6, 5, 3);
// The fill test reads these four colours back from the page as lowercase hex strings, so each must
// stay different from the others and from white.
const QColor kHead(0x0F, 0x17, 0x2A), kShade(0xE2, 0xE8, 0xF0), kUnder(0xDC, 0x26, 0x26),
    kBetween(0x16, 0xA3, 0x4A);

// The same alignment goes to both the text block and the cell, and every cell shares the 9-point
// style and kPadding. The row-height sums below depend on that.
TableCell cell(const QString& s, Align align = Align::left, const QColor& colour = Qt::black) {
    return TableCell{text(s, TextStyle{9, false, false, colour}, align), kPadding, align};
}

// The four columns are 30 fixed, flex 2, flex 1 and 70 fixed. Head words start with H and body
// words carry their row number, so each word appears only once and `only` can find it.
TableSpec spec(int rows, bool repeatHead = true) {
    TableSpec s;
    s.columns = {TableWidth::fixed(30), TableWidth::flex(2), TableWidth::flex(1), TableWidth::fixed(70)};
    s.head = {cell("H#", Align::left, Qt::white), cell("HNAME", Align::left, Qt::white),
              cell("HMID", Align::center, Qt::white), cell("HAMOUNT", Align::right, Qt::white)};
    for (int r = 0; r < rows; ++r)
        s.body << QList<TableCell>{cell(QStringLiteral("R%1").arg(r + 1)),
                                   cell(QStringLiteral("NAME%1").arg(r + 1)),
                                   cell(QStringLiteral("M%1").arg(r + 1), Align::center),
                                   cell(QStringLiteral("A%1").arg(r + 1), Align::right)};
    s.headFill = kHead;
    // An invalid QColor leaves a row unfilled. The fill test expects body rows 1 and 3 white and
    // row 2 shaded, so the list cycles from the first body row.
    s.bodyFills = {QColor(), kShade};
    // The 2-point line under the table adds to its height, as the check on heightFor shows. The
    // 1-point lines between rows add nothing.
    s.lineUnder = TableLine{2, kUnder};
    s.lineBetween = TableLine{1, kBetween};
    s.repeatHead = repeatHead;
    return s;
}

// With a content width of 400, the fixed columns take 100 and leave 300: the name column gets 200,
// the middle one 100, and the amount column starts 300 right of x 70.
TEST(PdfTableTest, ColumnsTakeFixedWidthsAndShareTheRestAndCellsSitInTheirPadding) {
    const PdfReading pdf(renderPdf({table(spec(3))}, kSetup, PageMode::singlePage));
    const double flexible = kWidth - 100;
    const double nameLeft = kLeft + 30, midLeft = nameLeft + flexible * 2 / 3,
                 amountLeft = midLeft + flexible / 3;
    EXPECT_NEAR(pdf.only("R1").box.left(), kLeft + kPadding.left(), 0.05);
    EXPECT_NEAR(pdf.only("NAME2").box.left(), nameLeft + kPadding.left(), 0.05);
    // Centred text sits in the middle of the cell's inner width, which is the column width less
    // the left padding (4) and the right padding (5).
    EXPECT_NEAR(pdf.only("M3").box.center().x(),
                midLeft + kPadding.left() + (flexible / 3 - kPadding.left() - kPadding.right()) / 2, 0.05);
    EXPECT_NEAR(pdf.only("HAMOUNT").box.right(), amountLeft + 70 - kPadding.right(), 0.05);
    // The amount column is last, so its right edge meets the right margin. This proves the columns
    // fill the content width exactly.
    EXPECT_NEAR(pdf.only("A1").box.right(), kLeft + kWidth - kPadding.right(), 0.05);

    // Every row, the head included, is one text line tall plus 9 of padding. Rows stack with no
    // gap, so row n starts at 50 + n × rowHeight.
    const double rowHeight = faceFor(TextStyle{9})->metrics.height() + kPadding.top() + kPadding.bottom();
    EXPECT_NEAR(pdf.only("HNAME").box.top(), 50 + kPadding.top(), 0.1);
    EXPECT_NEAR(pdf.only("NAME1").box.top(), 50 + rowHeight + kPadding.top(), 0.1);
    EXPECT_NEAR(pdf.only("NAME3").box.top(), 50 + 3 * rowHeight + kPadding.top(), 0.1);
}

TEST(PdfTableTest, AWrappingCellMakesItsRowTaller) {
    TableSpec s = spec(2);
    // The flex-2 column is far narrower than this sentence, so the cell has to wrap over several
    // lines.
    s.body[0][1] =
        cell(QStringLiteral("A NAME SO LONG THAT IT CANNOT STAND ON ONE LINE OF ITS COLUMN, NOT EVEN "
                            "HALF OF IT, SO IT WRAPS ONTO SEVERAL LINES"));
    const PdfReading pdf(renderPdf({table(s)}, kSetup, PageMode::singlePage));
    const QRectF first = pdf.only("R1").box, second = pdf.only("R2").box;
    const double line = faceFor(TextStyle{9})->metrics.height();
    const QRectF wrapEnd = pdf.only("LINES").box;
    // The last word lies more than half a line below the first cell of its row, so it is on a
    // later line of the wrapped cell.
    EXPECT_GT(wrapEnd.top(), first.top() + line / 2);
    // The next row starts only after the tallest cell ends: the wrapped text's bottom plus bottom
    // padding 3 and the next top padding 6.
    EXPECT_NEAR(second.top(), wrapEnd.bottom() + kPadding.bottom() + kPadding.top(), 0.1);
}

TEST(PdfTableTest, FillsAlternateAndLinesRunUnderAndBetweenTheRows) {
    // The Table is held by pointer so the test can ask the same object for the head and row
    // heights it was drawn with.
    const std::shared_ptr<const Table> t = std::make_shared<Table>(spec(3));
    const PdfReading pdf(renderPdf({t}, kSetup, PageMode::singlePage));
    const double head = t->headHeight(kWidth);
    const double row = t->bodyRowHeight(0, kWidth);
    const double x = kLeft + kWidth - 75; // inside the amount column, left of its right-aligned text
    struct Sample {
        double y;
        const char* colour;
    };
    // Each sample at a band's middle reads its fill. One at an exact row boundary hits a 1-point
    // between-line. Adding 1 lands inside the 2-point under-line, and 2.5 lands past it.
    const Sample samples[] = {
        {50 + head / 2, "#0f172a"},             // head fill
        {50 + head + row / 2, "#ffffff"},       // first body row: no fill
        {50 + head + row * 1.5, "#e2e8f0"},     // second: shaded
        {50 + head + row * 2.5, "#ffffff"},     // third: no fill again
        {50 + head, "#16a34a"},                 // between head and first row
        {50 + head + row, "#16a34a"},           // between rows
        {50 + head + 3 * row + 1, "#dc2626"},   // under the table
        {50 + head + 3 * row + 2.5, "#ffffff"}, // nothing below it
    };
    for (const Sample& s : samples)
        EXPECT_EQ(pdf.colourAt(0, x, s.y).toStdString(), s.colour) << "at y " << s.y;
    // Three rows plus the head plus 2 for the under-line shows the between-lines take no height of
    // their own.
    EXPECT_DOUBLE_EQ(t->heightFor(kWidth), head + 3 * row + 2);
}

TEST(PdfTableTest, ASplitTableRepeatsItsHeadOrPrintsItOnce) {
    // Ninety rows, with text above and below, need at least three pages, so the split is tested
    // both at the start and in the middle of the table.
    const int rows = 90;
    for (bool repeat : {true, false}) {
        SCOPED_TRACE(repeat);
        const auto t = std::make_shared<Table>(spec(rows, repeat));
        const PdfReading pdf(renderPdf({text("BEFORE"), t, text("AFTER")}, kSetup, PageMode::multiPage));
        ASSERT_GE(pdf.pageCount(), 3);
        QList<int> headPages;
        for (const PdfWord& w : pdf.find("HNAME"))
            headPages << w.page;
        // With repeat on, the head appears on every page, including the last one where AFTER
        // lands. Otherwise it appears once.
        EXPECT_EQ(headPages.size(), repeat ? pdf.pageCount() : 1);
        // BEFORE is short enough that the table starts on the first page under it.
        EXPECT_EQ(headPages.first(), 0);
        // Every row once, in order, whole on one page (its cells side by side), a page's first
        // row right under the head (or the top margin), and nothing past the bottom margin.
        int lastPage = 0;
        double lastTop = 0;
        for (int r = 1; r <= rows; ++r) {
            const PdfWord first = pdf.only(QStringLiteral("R%1").arg(r));
            const PdfWord last = pdf.only(QStringLiteral("A%1").arg(r));
            EXPECT_EQ(first.page, last.page);
            EXPECT_NEAR(first.box.top(), last.box.top(), 0.01);
            // Each row is either on a later page than the one before or lower on the same page.
            // This is how order is kept across the split.
            EXPECT_TRUE(first.page > lastPage || first.box.top() > lastTop) << r;
            EXPECT_LE(first.box.bottom() + kPadding.bottom(), kA4Portrait.height() - 50 + 0.05);
            if (first.page != lastPage) {
                // The first row on a new page starts under the repeated head, or right at the top
                // margin when the head is not repeated.
                const double top = 50 + (repeat ? t->headHeight(kWidth) : 0.0) + kPadding.top();
                EXPECT_NEAR(first.box.top(), top, 0.1) << r;
            }
            lastPage = first.page;
            lastTop = first.box.top();
        }
        // The table's last row and AFTER share the final page, so nothing after the table is
        // pushed to a page of its own.
        EXPECT_EQ(pdf.only("AFTER").page, pdf.pageCount() - 1);
    }
}

TEST(PdfTableTest, ARowTallerThanAPageIsRefused) {
    TableSpec s = spec(1);
    QStringList words;
    // Two thousand words in one cell make that row taller than a page. A row is never split, so no
    // page can hold it.
    for (int i = 0; i < 2000; ++i)
        words << QStringLiteral("WORD");
    s.body[0][1] = cell(words.join(' '));
    EXPECT_THROW(renderPdf({table(s)}, kSetup, PageMode::multiPage), LayoutError);
}

TEST(PdfTableTest, RowsWithTheWrongNumberOfCellsAreRefused) {
    TableSpec s = spec(2);
    // A body row with three cells against four columns is refused as soon as the Table is built.
    s.body[1].removeLast();
    EXPECT_THROW(Table{s}, LayoutError);
    TableSpec narrow = spec(1);
    // The fixed columns then add up to more than the content width, which leaves no room for the
    // flex columns, and that table is refused too.
    narrow.columns[3] = TableWidth::fixed(kWidth);
    EXPECT_THROW(renderPdf({table(narrow)}, kSetup, PageMode::singlePage), LayoutError);
}

} // namespace
