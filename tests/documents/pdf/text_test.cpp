// Text in the page toolkit: how it breaks into lines in a width, and where its lines land on the
// page when read back.
#include "documents/pdf/blocks.h"
#include "documents/pdf/page_flow.h"
#include "documents/pdf/text.h"
#include "support/pdf_reading.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTextLayout>

#include <random>

namespace {

using namespace pdf;
using testing_support::PdfReading;

const PageSetup kSetup{kA4Portrait, QMarginsF(40, 50, 40, 50)};

TEST(PdfTextTest, BreaksBetweenWordsAndInsideAWordOnlyWhenItAloneIsTooWide) {
    struct Case {
        const char* text;
        double width;
        bool breaksAWord; // some line ends inside a word of the text
    };
    const Case cases[] = {
        {"A SHORT LINE", 400, false},
        {"SOAP BAR TWIN PACK WITH A FREE HOLDER AND A LONG STORY BEHIND IT", 120, false},
        {"1000 PCS", 32, false},
        {"SUPERCALIFRAGILISTICEXPIALIDOCIOUSLYLONGPRODUCTCODE", 60, true},
        {"RICE 1234567890123456789012345 KG", 50, true},
        // Words beside what is left of a broken word, and a narration over many lines.
        {"SUPERCALIFRAGILISTICEXPIALIDOCIOUSLYLONGPRODUCTCODE A B CD EF GHI", 60, true},
        {"Goods received against order 4125 from the supplier's second godown by road", 90, false},
        {"Goods received against order 4125 from the supplier's second godown by road", 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Text t(QString::fromLatin1(c.text), TextStyle{9}, Align::left);
        const QStringList& lines = t.linesFor(c.width);
        const QFontMetricsF& fm = faceFor(TextStyle{9})->metrics;
        const QStringList words = QString::fromLatin1(c.text).split(' ');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            EXPECT_LE(fm.horizontalAdvance(lines[i]), c.width + 1e-3) << lines[i].toStdString();
            if (i + 1 == lines.size())
                continue;
            // Greedy: what starts the next line would not have fitted on this one. After a
            // broken word that is the next character, else the next word.
            const bool endsInPiece = !words.contains(lines[i].split(' ').last());
            const QString joined = endsInPiece ? lines[i] + lines[i + 1].left(1)
                                               : lines[i] + ' ' + lines[i + 1].split(' ').first();
            EXPECT_GT(fm.horizontalAdvance(joined), c.width) << joined.toStdString();
        }
        // Nothing is lost or added: the lines read back the text, whichever way it was broken.
        EXPECT_EQ(lines.join(QString()).remove(' ').toStdString(),
                  QString::fromLatin1(c.text).remove(' ').toStdString());
        bool brokenWord = false;
        for (const QString& line : lines)
            for (const QString& w : line.split(' '))
                brokenWord = brokenWord || !words.contains(w);
        EXPECT_EQ(brokenWord, c.breaksAWord);
        EXPECT_DOUBLE_EQ(t.heightFor(c.width), lines.size() * t.lineHeight());
    }
}

TEST(PdfTextTest, BlanksCollapseAndLineBreaksOfTheTextStay) {
    const Text t(QStringLiteral("  12   MARKET\tROAD \nMADURAI\r\n625001 "), TextStyle{9}, Align::left);
    EXPECT_EQ(t.linesFor(500).join('|').toStdString(), "12 MARKET ROAD|MADURAI|625001");
    EXPECT_DOUBLE_EQ(t.naturalWidth(), faceFor(TextStyle{9})->metrics.horizontalAdvance("12 MARKET ROAD"));
}

TEST(PdfTextTest, AWidthWithoutRoomForOneCharacterIsRefused) {
    const Text t(QStringLiteral("WIDE"), TextStyle{9}, Align::left);
    EXPECT_THROW(t.linesFor(2.0), LayoutError);
    // A failure leaves nothing behind: the next width is laid out afresh.
    EXPECT_EQ(t.linesFor(200).join('|').toStdString(), "WIDE");
}

TEST(PdfTextTest, LinesLandAlignedInTheirWidthOnThePage) {
    const QString words = QStringLiteral("ALPHA BRAVO CHARLIE DELTA ECHO FOXTROT GOLF HOTEL INDIA JULIET");
    struct Case {
        Align align;
        const char* name;
    };
    for (const Case& c :
         {Case{Align::left, "left"}, Case{Align::right, "right"}, Case{Align::center, "center"}}) {
        SCOPED_TRACE(c.name);
        const auto t = std::make_shared<Text>(words, TextStyle{10}, c.align);
        const double width = 150;
        const PdfReading pdf(renderPdf({row({fixed(width, t)})}, kSetup, PageMode::singlePage));
        const QStringList& lines = t->linesFor(width);
        ASSERT_GT(lines.size(), 2);
        const double left = kSetup.margins.left();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const testing_support::PdfWord line = pdf.only(lines[i]);
            EXPECT_NEAR(line.box.top(), kSetup.margins.top() + i * t->lineHeight(), 0.1);
            EXPECT_GE(line.box.left(), left - 0.05);
            EXPECT_LE(line.box.right(), left + width + 0.05);
            if (c.align == Align::left)
                EXPECT_NEAR(line.box.left(), left, 0.05);
            else if (c.align == Align::right)
                EXPECT_NEAR(line.box.right(), left + width, 0.05);
            else
                EXPECT_NEAR(line.box.center().x(), left + width / 2, 0.05);
        }
    }
}

TEST(PdfTextTest, StylesPaintInTheirSizeFaceAndColour) {
    const TextStyle big{20, true, true, QColor(0xDC, 0x26, 0x26)};
    const PdfReading pdf(
        renderPdf({text(QStringLiteral("■"), big), text(QStringLiteral("small"), TextStyle{6})}, kSetup,
                  PageMode::singlePage));
    const testing_support::PdfWord bigWord = pdf.only(QStringLiteral("■"));
    const testing_support::PdfWord smallWord = pdf.only(QStringLiteral("small"));
    EXPECT_NEAR(bigWord.box.height(), faceFor(big)->metrics.height(), 0.1);
    EXPECT_NEAR(smallWord.box.height(), faceFor(TextStyle{6})->metrics.height(), 0.1);
    EXPECT_NEAR(smallWord.box.top(), bigWord.box.bottom(), 0.1);
    // The middle of a filled square glyph shows the style's colour.
    EXPECT_EQ(pdf.colourAt(0, bigWord.box.center().x(), bigWord.box.center().y()).toStdString(), "#dc2626");
}

// A device of 72 dots per inch, the page writer's, to lay text out on as it paints.
class PointImage final : public QImage {
public:
    PointImage() : QImage(1, 1, QImage::Format_RGB32) {
        setDotsPerMeterX(2835); // 72.009 dots per inch, which the metrics round to 72
        setDotsPerMeterY(2835);
    }
};

// A face measures printable text from its characters' advances and their pairs' kerning: every
// text must come out as wide as the font's shaping makes it, kerned pairs, ligatures, other
// characters and all, in every style, and again once the face has been dropped and made anew.
TEST(PdfTextTest, AFaceMeasuresEveryTextAsItsShapingDoes) {
    std::vector<QString> texts = {QStringLiteral("PUR/25-26/0001"),
                                  QStringLiteral("2,12,560.35"),
                                  QStringLiteral("31/12/2025"),
                                  QStringLiteral("Inward Purchase Ref PUR/25-26/0001 | Invoice: SUP-1"),
                                  QStringLiteral("AVATAR To Wa Yo"),
                                  QStringLiteral("office fixture fly ffi"),
                                  QStringLiteral("T. P. \"Lawrence\" & Co."),
                                  QStringLiteral("₹ 1,250.00"),
                                  QStringLiteral("Café Crème"),
                                  QStringLiteral("A"),
                                  QString(),
                                  QStringLiteral("  two  blanks "),
                                  QStringLiteral("~`^_{|}[]\\@#$%*+=<>?!;'")};
    std::mt19937 random(20251231);
    std::uniform_int_distribution<int> length(1, 30), character(0x20, 0x7E);
    for (int i = 0; i < 1500; ++i) {
        QString t;
        for (int n = length(random); n > 0; --n)
            t += QChar(char16_t(character(random)));
        texts.push_back(t);
    }
    const PointImage point;
    int placedTexts = 0;
    for (const TextStyle& style :
         {TextStyle{9}, TextStyle{9, true}, TextStyle{8, false, true}, TextStyle{11, true, true}}) {
        for (int made = 0; made < 2; ++made) {
            const std::shared_ptr<const Face> face = faceFor(style);
            for (const QString& t : texts) {
                const std::string where = t.toStdString() + " at " + std::to_string(style.size) +
                                          " pt, bold " + std::to_string(style.bold) + ", italic " +
                                          std::to_string(style.italic);
                ASSERT_EQ(face->advance(t), face->metrics.horizontalAdvance(t)) << where;
                // Where the face places the glyphs itself, they are the font's layout's own, each
                // where that layout puts it.
                const std::optional<QGlyphRun> placed = face->glyphRun(t);
                if (!placed)
                    continue;
                QTextLayout layout(t, QFont(face->font, &point));
                layout.beginLayout();
                layout.createLine();
                layout.endLayout();
                const QList<QGlyphRun> shaped = layout.glyphRuns();
                ASSERT_EQ(shaped.size(), 1) << where;
                ASSERT_EQ(placed->glyphIndexes(), shaped.front().glyphIndexes()) << where;
                const QList<QPointF> at = placed->positions(), want = shaped.front().positions();
                ASSERT_EQ(at.size(), want.size()) << where;
                for (qsizetype g = 0; g < at.size(); ++g)
                    ASSERT_DOUBLE_EQ(at[g].x(), want[g].x()) << where << ", glyph " << g;
                EXPECT_EQ(placed->rawFont().pixelSize(), style.size) << "one unit a point";
                ++placedTexts;
            }
        }
    }
    EXPECT_GT(placedTexts, 4 * 2 * 1000) << "most printable texts are placed without shaping";
}

} // namespace
