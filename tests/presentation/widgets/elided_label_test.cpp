// The title label's own layout: lines break at spaces only, a word wider than the label breaks
// anywhere, what is left out ends in an ellipsis, and the label says it is cut exactly when its
// painted lines leave something out.
#include "presentation/widgets/elided_label.h"

#include <gtest/gtest.h>

namespace {

// A label `chars` average characters wide and `lines` lines high.
struct Sized {
    Sized(const QString& text, const QString& fitting, int lines) : label(text) {
        const QFontMetrics metrics = label.fontMetrics();
        label.resize(metrics.horizontalAdvance(fitting) + 1,
                     lines * metrics.lineSpacing() - metrics.leading());
    }
    ElidedLabel label;
};

TEST(ElidedLabelTest, AHyphenatedWordStaysWholeOnItsLineAndIsNotReportedCut) {
    Sized s("Purchase-return register", "Purchase-return", 2);
    EXPECT_EQ(s.label.shownLines(), QStringList({"Purchase-return", "register"}));
    EXPECT_FALSE(s.label.isElided());
}

TEST(ElidedLabelTest, AWordWiderThanTheLabelBreaksAnywhereAndCutsWithAnEllipsis) {
    struct Case {
        QString text;
        QString fitting; // what one line holds
        int lines;
        QStringList shown;
        bool cut;
    };
    const Case cases[] = {
        // Wider than the label: the rest goes on the next line, whole.
        {"SUPPLIER-BILL-2026", "SUPPLIER-BI", 2, {"SUPPLIER-BI", "LL-2026"}, false},
        // On one line the word is cut where the ellipsis fits.
        {"SUPPLIER-BILL-2026", "SUPPLIER-BILL", 1, {}, true},
        // Words after the second line are left out, the second line ending in the ellipsis.
        {"STATE BANK OF INDIA MAIN BRANCH", "STATE BANK", 2, {}, true},
        {"STATE BANK", "STATE BANK", 1, {"STATE BANK"}, false},
    };
    for (const Case& c : cases) {
        Sized s(c.text, c.fitting, c.lines);
        const QStringList shown = s.label.shownLines();
        EXPECT_EQ(s.label.isElided(), c.cut) << c.text.toStdString();
        ASSERT_LE(shown.size(), c.lines) << c.text.toStdString();
        if (!c.shown.isEmpty()) {
            EXPECT_EQ(shown, c.shown) << c.text.toStdString();
        }
        for (const QString& line : shown)
            EXPECT_LE(s.label.fontMetrics().horizontalAdvance(line), s.label.contentsRect().width())
                << line.toStdString();
        if (c.cut) {
            EXPECT_TRUE(shown.last().endsWith(QChar(0x2026))) << shown.last().toStdString();
        }
    }
}

TEST(ElidedLabelTest, ItAsksForTheLinesItsOwnLayoutTakes) {
    ElidedLabel label("Purchase-return register");
    const QFontMetrics metrics = label.fontMetrics();
    const int width = metrics.horizontalAdvance("Purchase-return") + 1;
    EXPECT_EQ(label.heightForWidth(width), 2 * metrics.lineSpacing() - metrics.leading());
    EXPECT_EQ(label.heightForWidth(metrics.horizontalAdvance("Purchase-return register") + 1),
              metrics.height());
}

// The height asked for at every width, from none to wider than the text, is that of the lines the
// label paints there: words and a single word, a lone character (also one of two code units),
// runs of spaces, no text; on one, two and three lines.
TEST(ElidedLabelTest, AtEveryWidthItAsksForTheLinesItPaints) {
    const QString texts[] = {"Purchase-return register",
                             "SUPPLIER-BILL-2026",
                             "W",
                             QString::fromUtf8("\xF0\x9D\x90\x80"),
                             "  STATE   BANK  ",
                             "Sales",
                             QString()};
    for (const QString& text : texts) {
        for (int limit = 1; limit <= 3; ++limit) {
            ElidedLabel label(text);
            label.setMaximumLineCount(limit);
            const QFontMetrics metrics = label.fontMetrics();
            const int tall = 4 * metrics.lineSpacing();
            for (int width = 0; width <= metrics.horizontalAdvance(text) + 2; ++width) {
                label.resize(width, tall);
                const int lines = qMax(1, int(label.shownLines().size()));
                EXPECT_EQ(label.heightForWidth(width), lines * metrics.lineSpacing() - metrics.leading())
                    << text.toStdString() << " on " << limit << " lines, " << width << " wide";
            }
        }
    }
}

TEST(ElidedLabelTest, ItsHeightAndWidthFollowANewTextFontOrLineLimit) {
    ElidedLabel label("Purchase-return register");
    const QFontMetrics metrics = label.fontMetrics();
    const int width = metrics.horizontalAdvance("Purchase-return") + 1;
    const int twoLines = 2 * metrics.lineSpacing() - metrics.leading();
    ASSERT_EQ(label.heightForWidth(width), twoLines);
    const int wide = label.sizeHint().width();

    label.resize(width, twoLines);
    ASSERT_EQ(label.shownLines(), QStringList({"Purchase-return", "register"}));

    label.setText("Sales");
    EXPECT_EQ(label.heightForWidth(width), metrics.height());
    EXPECT_LT(label.sizeHint().width(), wide);
    EXPECT_EQ(label.shownLines(), QStringList({"Sales"}));

    label.setText("Purchase-return register");
    EXPECT_EQ(label.heightForWidth(width), twoLines);
    label.setMaximumLineCount(3);
    label.setText("Purchase-return register Purchase-return");
    EXPECT_EQ(label.heightForWidth(width), 3 * metrics.lineSpacing() - metrics.leading());

    QFont larger = label.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    label.setFont(larger);
    const QFontMetrics big(larger);
    EXPECT_GT(label.heightForWidth(width), 3 * metrics.lineSpacing());
    EXPECT_GT(label.sizeHint().width(), big.horizontalAdvance("Purchase-return register"));
}

} // namespace
