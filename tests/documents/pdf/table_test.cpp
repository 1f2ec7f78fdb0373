// Tables of the page toolkit: column widths, padded and aligned cells, fills and lines, and how a
// page flow splits a table between its rows with or without repeating the head row.
#include "documents/pdf/blocks.h"
#include "documents/pdf/page_flow.h"
#include "documents/pdf/table.h"
#include "documents/pdf/text.h"
#include "support/pdf_reading.h"

#include <gtest/gtest.h>

namespace {

using namespace pdf;
using testing_support::PdfReading;
using testing_support::PdfWord;

// All positions below are measured from this page's content box: its left edge is kLeft, 40 points
// in, and its top is 50 points down.
const PageSetup kSetup{kA4Portrait, QMarginsF(40, 50, 40, 50)};
const double kLeft = 40;
const double kWidth = kSetup.contentWidth();
// Each side has a different padding (left 4, top 6, right 5, bottom 3), so a position can only
// match if the table uses the right side for it.
const QMarginsF kPadding(4, 6, 5, 3);
const QColor kHead(0x0F, 0x17, 0x2A), kShade(0xE2, 0xE8, 0xF0), kUnder(0xDC, 0x26, 0x26),
    kBetween(0x16, 0xA3, 0x4A);

// The alignment goes both to the text, which places its lines in the cell's inner width, and to
// the cell itself.
TableCell cell(const QString& s, Align align = Align::left, const QColor& colour = Qt::black) {
    return TableCell{text(s, TextStyle{9, false, false, colour}, align), kPadding, align};
}

// Two fixed columns of 30 and 70, and two flexible ones that split what is left 2 to 1. The head
// is white on kHead. Body rows are numbered from 1, so row index 0 reads R1, NAME1, M1, A1, and
// their fills alternate: no fill, then kShade.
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
    s.bodyFills = {QColor(), kShade};
    s.lineUnder = TableLine{2, kUnder};
    s.lineBetween = TableLine{1, kBetween};
    s.repeatHead = repeatHead;
    return s;
}

TEST(PdfTableTest, ColumnsTakeFixedWidthsAndShareTheRestAndCellsSitInTheirPadding) {
    const PdfReading pdf(renderPdf({table(spec(3))}, kSetup, PageMode::singlePage));
    // The flexible columns share the width the fixed ones leave, 2:1. If 300 were left, NAME would
    // get 200 and MID 100.
    const double flexible = kWidth - 100;
    const double nameLeft = kLeft + 30, midLeft = nameLeft + flexible * 2 / 3,
                 amountLeft = midLeft + flexible / 3;
    EXPECT_NEAR(pdf.only("R1").box.left(), kLeft + kPadding.left(), 0.05);
    EXPECT_NEAR(pdf.only("NAME2").box.left(), nameLeft + kPadding.left(), 0.05);
    // A centred cell sits in the middle of its column's inner width, between the left and right
    // padding.
    EXPECT_NEAR(pdf.only("M3").box.center().x(),
                midLeft + kPadding.left() + (flexible / 3 - kPadding.left() - kPadding.right()) / 2, 0.05);
    EXPECT_NEAR(pdf.only("HAMOUNT").box.right(), amountLeft + 70 - kPadding.right(), 0.05);
    // The last column's right edge meets the content's right edge, so the columns together fill
    // the whole width.
    EXPECT_NEAR(pdf.only("A1").box.right(), kLeft + kWidth - kPadding.right(), 0.05);

    // Every cell here is one line, so head and body rows have the same height: a line plus top and
    // bottom padding. NAME3 therefore sits below the head and two body rows.
    const double rowHeight = faceFor(TextStyle{9})->metrics.height() + kPadding.top() + kPadding.bottom();
    EXPECT_NEAR(pdf.only("HNAME").box.top(), 50 + kPadding.top(), 0.1);
    EXPECT_NEAR(pdf.only("NAME1").box.top(), 50 + rowHeight + kPadding.top(), 0.1);
    EXPECT_NEAR(pdf.only("NAME3").box.top(), 50 + 3 * rowHeight + kPadding.top(), 0.1);
}

TEST(PdfTableTest, AWrappingCellMakesItsRowTaller) {
    TableSpec s = spec(2);
    // Only row 1's name cell changes; the rest of that row stays one line high.
    s.body[0][1] =
        cell(QStringLiteral("A NAME SO LONG THAT IT CANNOT STAND ON ONE LINE OF ITS COLUMN, NOT EVEN "
                            "HALF OF IT, SO IT WRAPS ONTO SEVERAL LINES"));
    const PdfReading pdf(renderPdf({table(s)}, kSetup, PageMode::singlePage));
    const QRectF first = pdf.only("R1").box, second = pdf.only("R2").box;
    const double line = faceFor(TextStyle{9})->metrics.height();
    const QRectF wrapEnd = pdf.only("LINES").box;
    // The text's last word lies on a later line than the row's first cell.
    EXPECT_GT(wrapEnd.top(), first.top() + line / 2);
    // Row 2 starts after the wrapped cell's last line, row 1's bottom padding and row 2's top
    // padding. So a row's height follows its tallest cell, and shorter cells do not shrink it.
    EXPECT_NEAR(second.top(), wrapEnd.bottom() + kPadding.bottom() + kPadding.top(), 0.1);
}

TEST(PdfTableTest, FillsAlternateAndLinesRunUnderAndBetweenTheRows) {
    // The table is built by hand rather than through table() so that its head and row heights can
    // be asked for directly.
    const std::shared_ptr<const Table> t = std::make_shared<Table>(spec(3));
    const PdfReading pdf(renderPdf({t}, kSetup, PageMode::singlePage));
    const double head = t->headHeight(kWidth);
    const double row = t->bodyRowHeight(0, kWidth);
    const double x = kLeft + kWidth - 75; // inside the amount column, left of its right-aligned text
    struct Sample {
        double y;
        const char* colour;
    };
    // Each fill is sampled at the middle of its row. The between-line is sampled on a row
    // boundary. The 2-point under-line is sampled 1 point below the last row, and the page is
    // sampled 2.5 points below, past that line.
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
    // The height counts the 2-point line under the table but nothing for the lines between rows,
    // which lie on the row boundaries.
    EXPECT_DOUBLE_EQ(t->heightFor(kWidth), head + 3 * row + 2);
}

TEST(PdfTableTest, ASplitTableRepeatsItsHeadOrPrintsItOnce) {
    const int rows = 90;
    // The same 90 rows are laid out once with the head repeated on each page and once with it
    // printed only at the start.
    for (bool repeat : {true, false}) {
        SCOPED_TRACE(repeat);
        const auto t = std::make_shared<Table>(spec(rows, repeat));
        const PdfReading pdf(renderPdf({text("BEFORE"), t, text("AFTER")}, kSetup, PageMode::multiPage));
        ASSERT_GE(pdf.pageCount(), 3);
        QList<int> headPages;
        for (const PdfWord& w : pdf.find("HNAME"))
            headPages << w.page;
        // A repeated head appears once on each page; otherwise it appears once, on the first page.
        EXPECT_EQ(headPages.size(), repeat ? pdf.pageCount() : 1);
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
            // Rows run strictly forward: each one is on a later page than the one before, or lower
            // on the same page.
            EXPECT_TRUE(first.page > lastPage || first.box.top() > lastTop) << r;
            // The row's bottom padding still ends inside the 50-point bottom margin.
            EXPECT_LE(first.box.bottom() + kPadding.bottom(), kA4Portrait.height() - 50 + 0.05);
            if (first.page != lastPage) {
                // The first row on a new page starts just under the repeated head, or right at the
                // top margin when there is no repeat.
                const double top = 50 + (repeat ? t->headHeight(kWidth) : 0.0) + kPadding.top();
                EXPECT_NEAR(first.box.top(), top, 0.1) << r;
            }
            lastPage = first.page;
            lastTop = first.box.top();
        }
        // The text after the table follows its last row, on the last page.
        EXPECT_EQ(pdf.only("AFTER").page, pdf.pageCount() - 1);
    }
}

// A figure, a date and a number in columns kept whole next to a description that wraps.
TableSpec wholeColumns(const QString& description, QList<TableWidth> columns) {
    // The date and the amount in the third column are long texts that the whole columns must keep
    // on one line. The head and first row are above the date, which sits in the second row.
    TableSpec s;
    s.columns = std::move(columns);
    s.head = {cell("H#"), cell("HNAME"), cell("HAMOUNT", Align::right)};
    s.body = {{cell("R1"), cell(description), cell("12345678900.00", Align::right)},
              {cell("R2"), cell("SHORT"), cell("2026-10-01T10:00:00.000", Align::right)}};
    return s;
}

// The width is measured in the same 9-point style that cell() uses.
double textWidth(const QString& s) {
    return faceFor(TextStyle{9})->metrics.horizontalAdvance(s);
}

TEST(PdfTableTest, AWholeColumnTakesTheRoomItNeedsFromTheFlexibleOnesOrDrawsItsTextSmaller) {
    const double pads = kPadding.left() + kPadding.right();
    // This is the room a whole column needs to show the date at full size: the text's width plus
    // both paddings.
    const double dateNeed = textWidth("2026-10-01T10:00:00.000") + pads;
    // A single 30-character word, which can never fit whole in the narrow description column of
    // its case.
    const QString longWord = QString(30, QLatin1Char('W'));
    struct Case {
        const char* what;
        QString description;
        QList<TableWidth> columns;
        bool wordsIntact; // the description breaks only between its words
        bool fullSize;    // the kept-whole texts at their own size
    } cases[] = {
        {"a flexible description spares the room between its words",
         "A DESCRIPTION OF SEVERAL SHORT WORDS THAT WRAPS OVER LINES",
         {TableWidth::fixed(30), TableWidth::flex(), TableWidth::fixed(40, CellFlow::whole)},
         true,
         true},
        {"a flexible whole column widens as a fixed one does",
         "A DESCRIPTION OF SEVERAL SHORT WORDS THAT WRAPS OVER LINES",
         {TableWidth::flex(1), TableWidth::flex(2), TableWidth::flex(0.2, CellFlow::whole)},
         true,
         true},
        {"a description spares only what it has beyond its widest word: the rest shrinks",
         "A FEW SHORT WORDS",
         {TableWidth::fixed(kWidth - 140), TableWidth::flex(), TableWidth::fixed(40, CellFlow::whole)},
         true,
         false},
        // Its word breaks as it is: narrower, it would only break into more pieces.
        {"a description whose word is wider than its column spares nothing",
         longWord,
         {TableWidth::fixed(kWidth - 30 - 40 - dateNeed - 24), TableWidth::flex(),
          TableWidth::fixed(40, CellFlow::whole)},
         false,
         false},
        {"no flexible column: the kept-whole texts shrink to fit",
         "A FEW WORDS",
         {TableWidth::fixed(30), TableWidth::fixed(kWidth - 30 - 40), TableWidth::fixed(40, CellFlow::whole)},
         true,
         false},
    };
    const double lineHeight = faceFor(TextStyle{9})->metrics.height();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PdfReading pdf(
            renderPdf({table(wholeColumns(c.description, c.columns))}, kSetup, PageMode::singlePage));
        // Each kept-whole text is one word on one line, inside the table's right padding.
        const double right = kLeft + kWidth - kPadding.right();
        // HAMOUNT shares the column, so it is held to the same rules as the two long texts.
        for (const char* whole : {"12345678900.00", "2026-10-01T10:00:00.000", "HAMOUNT"}) {
            const PdfWord w = pdf.only(whole);
            EXPECT_NEAR(w.box.right(), right, 0.1) << whole;
            // Shrunk or not, never larger than its style; the widest, the date, shrinks first.
            const double own = pdf.only("R1").box.height();
            // In the shrinking cases only the date, the widest text, has to be clearly smaller, by
            // more than a tenth; the others only must not grow.
            if (c.fullSize || QString(whole) != "2026-10-01T10:00:00.000") {
                EXPECT_LE(w.box.height(), own + 0.1) << whole;
            } else {
                EXPECT_LT(w.box.height(), own * 0.9) << whole;
            }
            if (c.fullSize) {
                EXPECT_NEAR(w.box.height(), own, 0.1) << whole;
            }
        }
        // The description starts where it did and ends left of the widened column.
        const PdfWord date = pdf.only("2026-10-01T10:00:00.000");
        // Every word in the head and first row right of the first column, apart from the amount
        // column's own texts, must end before the date begins. This shows the description gave up
        // its room to the widened column.
        for (const PdfWord& w : pdf.words()) {
            if (w.box.top() < date.box.top() - 1 && w.box.left() > kLeft + 30 && w.text != "HAMOUNT" &&
                w.text != "12345678900.00") {
                EXPECT_LT(w.box.right(), date.box.left()) << w.text.toStdString();
            }
        }
        if (c.wordsIntact) {
            for (const QString& word : c.description.split(' '))
                EXPECT_FALSE(pdf.find(word).isEmpty()) << word.toStdString();
        } else {
            // A broken word appears only as pieces, and its row then spans more than two lines.
            EXPECT_TRUE(pdf.find(c.description).isEmpty());
            EXPECT_GT(pdf.only("R2").box.top(), pdf.only("R1").box.top() + 2 * lineHeight);
        }
    }
}

// The first column leaves 160 points: 80 for the two whole columns' fixed widths and the rest for
// the description, which is too little for both long texts at full size.
TEST(PdfTableTest, WholeColumnsShortOfRoomShareWhatIsGivenAndShrinkAlike) {
    TableSpec s;
    s.columns = {TableWidth::fixed(kWidth - 160), TableWidth::flex(), TableWidth::fixed(40, CellFlow::whole),
                 TableWidth::fixed(40, CellFlow::whole)};
    s.body = {
        {cell("R1"), cell("A FEW SHORT WORDS"), cell("2026-10-01T10:00:00.000"), cell("12345678900.00")}};
    const PdfReading pdf(renderPdf({table(s)}, kSetup, PageMode::singlePage));
    const PdfWord date = pdf.only("2026-10-01T10:00:00.000"), amount = pdf.only("12345678900.00");
    EXPECT_LT(date.box.height(), pdf.only("R1").box.height() * 0.9);
    // The amount is narrower than the date but is drawn at the same reduced size, so the whole
    // columns shrink together.
    EXPECT_NEAR(date.box.height(), amount.box.height(), 0.05);
    // The description gave what it had beyond its widest word, and still breaks only between words.
    for (const char* word : {"A", "FEW", "SHORT", "WORDS"})
        EXPECT_EQ(pdf.find(word).size(), 1) << word;
    // The description's column ends at its widest word plus padding, and the date's text starts
    // right after that, within half a point.
    EXPECT_NEAR(pdf.only("WORDS").box.right() + kPadding.right(), date.box.left() - kPadding.left(), 0.5);
}

TEST(PdfTableTest, AContentColumnIsAsWideAsItsWidestCell) {
    TableSpec s;
    s.columns = {TableWidth::content(), TableWidth::flex(), TableWidth::content()};
    s.head = {cell("CODE"), cell("NAME"), cell("AMOUNT", Align::right)};
    s.body = {{cell("#100001"), cell("Cash"), cell("Rs.12345678900.00", Align::right)},
              {cell("#7"), cell("Rent"), cell("-", Align::right)}};
    const auto t = std::make_shared<Table>(s);
    // Each content column is as wide as its widest cell plus both paddings. In this expected sum
    // the flexible column adds the width of NAME.
    EXPECT_NEAR(t->naturalWidth(),
                textWidth("#100001") + textWidth("Rs.12345678900.00") + textWidth("NAME") +
                    3 * (kPadding.left() + kPadding.right()),
                0.01);
    const PdfReading pdf(renderPdf({t}, kSetup, PageMode::singlePage));
    const double pads = kPadding.left() + kPadding.right();
    // NAME starts after the first content column, which is as wide as #100001 plus both paddings.
    EXPECT_NEAR(pdf.only("NAME").box.left(), kLeft + textWidth("#100001") + pads + kPadding.left(), 0.1);
    EXPECT_NEAR(pdf.only("Rs.12345678900.00").box.left(),
                kLeft + kWidth - kPadding.right() - textWidth("Rs.12345678900.00"), 0.1);
}

// A single cell of 2000 words makes one row higher than a page; rows are never split, so the
// layout fails.
TEST(PdfTableTest, ARowTallerThanAPageIsRefused) {
    TableSpec s = spec(1);
    QStringList words;
    for (int i = 0; i < 2000; ++i)
        words << QStringLiteral("WORD");
    s.body[0][1] = cell(words.join(' '));
    EXPECT_THROW(renderPdf({table(s)}, kSetup, PageMode::multiPage), LayoutError);
}

TEST(PdfTableTest, RowsWithTheWrongNumberOfCellsAreRefused) {
    TableSpec s = spec(2);
    // A three-cell row in a four-column table is refused as soon as the Table is built.
    s.body[1].removeLast();
    EXPECT_THROW(Table{s}, LayoutError);
    TableSpec narrow = spec(1);
    // A fixed column as wide as the whole content leaves no room for the others. This is caught
    // only when the table is rendered, not when it is built.
    narrow.columns[3] = TableWidth::fixed(kWidth);
    EXPECT_THROW(renderPdf({table(narrow)}, kSetup, PageMode::singlePage), LayoutError);
}

} // namespace
