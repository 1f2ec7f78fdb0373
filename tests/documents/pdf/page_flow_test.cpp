// Page flows of the toolkit: A4 pages, pieces moved whole to the next page, the single-page flow
// that refuses what does not fit, the flexible space that sends the foot to the bottom margin,
// and the fonts that end up in the file.
#include "documents/pdf/blocks.h"
#include "documents/pdf/page_flow.h"
#include "documents/pdf/text.h"
#include "support/pdf_reading.h"
#include "support/pdf_tools.h"

#include <gtest/gtest.h>

namespace {

using namespace pdf;
using testing_support::PdfReading;
using testing_support::PdfWord;

const PageSetup kSetup{kA4Portrait, QMarginsF(32, 40, 32, 60)};
const double kBottom = kA4Portrait.height() - 60;

// `count` blocks of `lines` lines each, named B1, B2, ...
QList<Node> blocks(int count, int lines) {
    QList<Node> flow;
    for (int b = 1; b <= count; ++b) {
        QList<Node> parts;
        for (int l = 0; l < lines; ++l)
            parts << text(QStringLiteral("B%1L%2").arg(QString::number(b), QString::number(l)),
                          TextStyle{12});
        flow << column(parts);
    }
    return flow;
}

TEST(PdfPageFlowTest, PagesAreA4AndPiecesThatDoNotFitMoveWholeToTheNextPage) {
    const QList<Node> flow = blocks(40, 4);
    const QList<Page> pages = paginate(flow, kSetup, PageMode::multiPage);
    const PdfReading pdf(writePdf(pages, kSetup, QStringLiteral("FLOW TEST")));
    ASSERT_EQ(pdf.pageCount(), pages.size());
    ASSERT_GE(pdf.pageCount(), 3);
    EXPECT_EQ(pdf.title().toStdString(), "FLOW TEST");
    for (int p = 0; p < pdf.pageCount(); ++p) {
        // Qt writes A4 in whole points.
        EXPECT_NEAR(pdf.pageSize(p).width(), kA4Portrait.width(), 0.5);
        EXPECT_NEAR(pdf.pageSize(p).height(), kA4Portrait.height(), 0.5);
    }
    for (int b = 1; b <= 40; ++b) {
        const PdfWord first = pdf.only(QStringLiteral("B%1L0").arg(b));
        const PdfWord last = pdf.only(QStringLiteral("B%1L3").arg(b));
        EXPECT_EQ(first.page, last.page) << b;
        EXPECT_LE(last.box.bottom(), kBottom + 0.1);
        EXPECT_GE(first.box.top(), 40 - 0.1);
    }
    // A page ends only where the next block would not have fitted under it.
    const double blockHeight = flow.first()->heightFor(kSetup.contentWidth());
    for (qsizetype p = 0; p + 1 < pages.size(); ++p) {
        const Placement& last = pages[p].last();
        EXPECT_GT(last.at.y() + 2 * blockHeight, kBottom);
        EXPECT_NEAR(pages[p + 1].first().at.y(), 40, 1e-9);
    }
}

TEST(PdfPageFlowTest, ASinglePageFlowRefusesWhatDoesNotFitOnItsPage) {
    const double room = kBottom - 40;
    const double blockHeight = blocks(1, 4).first()->heightFor(kSetup.contentWidth());
    const int fitting = int(room / blockHeight);
    EXPECT_EQ(paginate(blocks(fitting, 4), kSetup, PageMode::singlePage).size(), 1);
    EXPECT_THROW(paginate(blocks(fitting + 1, 4), kSetup, PageMode::singlePage), LayoutError);
    EXPECT_EQ(paginate(blocks(fitting + 1, 4), kSetup, PageMode::multiPage).size(), 2);
}

TEST(PdfPageFlowTest, APieceTallerThanAPageIsRefusedInEitherFlow) {
    const QList<Node> tall = {text("FIRST"), blocks(1, 80).first()};
    for (PageMode mode : {PageMode::multiPage, PageMode::singlePage})
        EXPECT_THROW(paginate(tall, kSetup, mode), LayoutError);
}

TEST(PdfPageFlowTest, TheFlexibleSpaceSendsTheFootToTheBottomMarginOfTheLastPage) {
    const double room = kBottom - 40;
    const double foot = 2 * faceFor(TextStyle{9})->metrics.height();
    const double blockHeight = blocks(1, 4).first()->heightFor(kSetup.contentWidth());
    struct Case {
        const char* name;
        QList<Node> before;
        int expectedPages;
    };
    const Case cases[] = {
        {"short content", blocks(2, 4), 1},
        {"content over two pages", blocks(int(room / blockHeight) + 3, 4), 2},
        {"room for the foot just left", {gap(room - foot - 0.5)}, 1},
        // The foot cannot stand under what fills the page, so it opens a page of its own.
        {"no room for the foot", {gap(room - foot + 0.5)}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<Node> flow = c.before;
        flow << flexSpace() << text("FOOT ONE") << text("FOOT TWO");
        const PdfReading pdf(renderPdf(flow, kSetup, PageMode::multiPage));
        ASSERT_EQ(pdf.pageCount(), c.expectedPages);
        const PdfWord one = pdf.only("FOOT ONE"), two = pdf.only("FOOT TWO");
        EXPECT_EQ(two.page, c.expectedPages - 1);
        EXPECT_EQ(one.page, two.page);
        EXPECT_NEAR(two.box.bottom(), kBottom, 0.1);
        EXPECT_NEAR(one.box.top(), kBottom - foot, 0.1);
    }
    // A foot taller than a page is refused, not clipped.
    EXPECT_THROW(paginate({flexSpace(), blocks(1, 80).first()}, kSetup, PageMode::multiPage), LayoutError);
}

TEST(PdfPageFlowTest, EveryStylePaintsInAnEmbeddedDejaVuFace) {
    const QList<Node> flow = {text("Regular ₹", TextStyle{9}), text("Bold", TextStyle{9, true}),
                              text("Oblique", TextStyle{9, false, true}),
                              text("Bold oblique", TextStyle{9, true, true}),
                              // A glyph DejaVu lacks stays missing rather than bring in another font.
                              text(QStringLiteral("こんにちは"), TextStyle{9})};
    const QByteArray pdf = renderPdf(flow, kSetup, PageMode::singlePage);
    QStringList names;
    for (const testing_support::PdfFont& font : testing_support::pdfFonts(pdf)) {
        names << font.name;
        EXPECT_TRUE(font.embedded) << font.name.toStdString();
    }
    names.sort();
    EXPECT_EQ(names.join(',').toStdString(),
              "DejaVuSans,DejaVuSans-Bold,DejaVuSans-BoldOblique,DejaVuSans-Oblique");
    EXPECT_TRUE(testing_support::pdfToText(pdf).contains("Regular ₹"));
}

} // namespace
