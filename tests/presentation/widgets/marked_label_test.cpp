// Messages whose pictograph the program's font lacks: the split into words and mark, and the
// label that keeps the message whole while it paints the words and the mark, wrapped or not.
#include "presentation/widgets/marked_label.h"
#include "presentation/widgets/message_marks.h"
#include "support/ui/glyph_faults.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using testing_support::ui::charactersWithoutGlyph;
using testing_support::ui::missingGlyphs;

// Each case gives the message, the words left after splitting, the mark if one is parted off, and
// whether the mark came first. The leads column is read only when a mark is expected, so its value
// in rows without a mark does not matter.
TEST(MessageMarksTest, APictographThatOpensOrClosesAMessageIsPartedOff) {
    struct Case {
        QString message;
        QString words;
        std::optional<MessageMark> mark;
        bool leads;
    };
    const Case cases[] = {
        {"🎉 Product parameters updated successfully!", "Product parameters updated successfully!",
         MessageMark::Celebration, true},
        {"All master profiles committed and synchronized successfully! 🎉",
         "All master profiles committed and synchronized successfully!", MessageMark::Celebration, false},
        {"Successfully updated and marked up prices for 2 products! 🚀",
         "Successfully updated and marked up prices for 2 products!", MessageMark::Rocket, false},
        {"💡 Note: check it", "Note: check it", MessageMark::Idea, true},
        {"📊 GSTR-1 generated", "GSTR-1 generated", MessageMark::Chart, true},
        // With the emoji variation selector after it.
        {"🖨️ Document sent", "Document sent", MessageMark::Printer, true},
        {"Sent 🖨️", "Sent", MessageMark::Printer, false},
        {"🎉", "", MessageMark::Celebration, true},
        // What the font can draw, or a pictograph inside the words, stays as it is.
        {"⚠️ Please link a customer account code first.",
         "⚠️ Please link a customer account code first.", std::nullopt, true},
        {"Saved 🎉 twice", "Saved 🎉 twice", std::nullopt, true},
        {"Plain words", "Plain words", std::nullopt, true},
        {"", "", std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        const MarkedMessage m = splitMessageMark(c.message);
        EXPECT_EQ(m.words, c.words);
        EXPECT_EQ(m.mark, c.mark);
        if (c.mark) {
            EXPECT_EQ(m.markLeads, c.leads);
        }
    }
}

// Each mark is drawn black at size 24, and pixels with alpha over 128 count as ink. Between 120
// pixels and half the image, it is neither blank nor a filled block; for a 24 by 24 image half is
// 288 pixels.
TEST(MessageMarksTest, EveryMarkIsPainted) {
    for (const MessageMark mark : {MessageMark::Celebration, MessageMark::Rocket, MessageMark::Idea,
                                   MessageMark::Chart, MessageMark::Printer}) {
        const QImage image = messageMarkPixmap(mark, Qt::black, 24).toImage();
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ink += qAlpha(image.pixel(x, y)) > 128;
        EXPECT_GT(ink, 120) << int(mark);
        EXPECT_LT(ink, image.width() * image.height() / 2) << int(mark);
    }
}

class MarkedLabelTest : public ::testing::Test {
protected:
    // Ink of the label's picture inside `area` (darker than the light background).
    static int inkIn(const QImage& image, const QRect& area) {
        int ink = 0;
        // Bounds are inclusive, and valid() skips points outside the image, so callers may pass an
        // area that runs past the picture's edge.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ink += image.valid(x, y) && QColor(image.pixel(x, y)).lightness() < 128;
        return ink;
    }
    static QImage picture(MarkedLabel& label) {
        // A fixed white background and black text let the lightness cut of 128 tell ink from
        // background whatever the platform palette is.
        label.setStyleSheet(QStringLiteral("background: white; color: black;"));
        label.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&label));
        return label.grab().toImage();
    }
};

TEST_F(MarkedLabelTest, ItKeepsTheMessageAndPaintsTheWordsAndTheMarkWithNoMissingGlyph) {
    const QString message = QStringLiteral("🎉 Product parameters updated successfully!");
    MarkedLabel label;
    label.setText(message);
    // The test means something only if the font lacks the emoji, so it stops here if the font can
    // draw it.
    ASSERT_FALSE(charactersWithoutGlyph(message, label.font()).isEmpty()) << "the font has the emoji";
    EXPECT_EQ(label.text(), message);
    EXPECT_EQ(label.shownWords(), "Product parameters updated successfully!");
    EXPECT_TRUE(label.hasMark());
    label.resize(label.sizeHint());
    const QImage image = picture(label);
    EXPECT_EQ(missingGlyphs(&label), QStringList());
    // markRect reports where the mark is painted, in the label's own coordinates, and it is
    // compared with contentsRect and used for the ink count.
    const QRect mark = label.markRect();
    ASSERT_FALSE(mark.isEmpty());
    // A leading mark starts at the left edge of the contents.
    EXPECT_EQ(mark.left(), label.contentsRect().left());
    EXPECT_GT(inkIn(image, mark), 20);
    // The words start after the mark, and the whole text is painted within the label.
    EXPECT_GE(label.width(), label.fontMetrics().horizontalAdvance(label.shownWords()) + mark.width());
    // The area from just past the mark to the label's far edge overruns the image, which inkIn
    // tolerates, and must hold the words' ink.
    EXPECT_GT(inkIn(image, QRect(mark.right() + 2, 0, label.width(), label.height())), 100);
}

TEST_F(MarkedLabelTest, AClosingMarkFollowsTheLastWordAndAWrappedLabelMakesRoomForIt) {
    MarkedLabel label;
    label.setText(QStringLiteral("All master profiles committed and synchronized successfully! 🎉"));
    label.resize(label.sizeHint());
    picture(label);
    const QRect mark = label.markRect();
    const int words = label.fontMetrics().horizontalAdvance(label.shownWords());
    // A closing mark starts no earlier than the width of the words on one line, so it follows the
    // last word.
    EXPECT_GE(mark.left(), words);
    EXPECT_LE(mark.right(), label.width());

    // Wrapped in a narrow column, every line and the mark fit in the height the label asks for.
    MarkedLabel wrapped;
    wrapped.setWordWrap(true);
    wrapped.setText(label.text());
    // A third of the one-line width forces at least three lines, and the height comes from
    // heightForWidth, so the containment check below tests that the asked height leaves room for
    // the mark.
    const int narrow = words / 3;
    wrapped.resize(narrow, wrapped.heightForWidth(narrow));
    const QImage image = picture(wrapped);
    EXPECT_GE(wrapped.height(), 3 * wrapped.fontMetrics().lineSpacing());
    const QRect wrappedMark = wrapped.markRect();
    EXPECT_TRUE(wrapped.rect().contains(wrappedMark)) << wrappedMark.x() << "," << wrappedMark.y();
    EXPECT_GT(inkIn(image, wrappedMark), 20);
}

TEST_F(MarkedLabelTest, WithoutSuchAPictographItIsAPlainLabel) {
    MarkedLabel label;
    label.setText(QStringLiteral("⚠️ Please link a customer account code first."));
    EXPECT_FALSE(label.hasMark());
    EXPECT_TRUE(label.markRect().isEmpty());
    QLabel plain(label.text());
    // With no mark it must size exactly as a QLabel with the same text.
    EXPECT_EQ(label.sizeHint(), plain.sizeHint());
    picture(label);
    EXPECT_EQ(missingGlyphs(&label), QStringList());
}

} // namespace
