// The snack bar: one overlay at the foot of the window, replaced by the next message, gone after
// its time (four seconds unless asked otherwise).
#include "presentation/widgets/marked_label.h"
#include "presentation/widgets/snack_bar.h"
#include "support/ui/glyph_faults.h"
#include "support/ui/screen_driver.h"
#include "support/ui/screenshots.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

using testing_support::ui::ScreenDriver;

namespace {

// Fixture for the snack bar tests: a 1200 by 700 window with one page widget in a layout. Messages
// are posted on the page, and the bar is then looked for as a child of the window.
class SnackBarTest : public ::testing::Test {
protected:
    // Waiting for the window to be exposed before any test runs means the bar's geometry and pixel
    // grabs come from a window that is really shown.
    void SetUp() override {
        m_window = std::make_unique<QWidget>();
        m_window->resize(1200, 700);
        auto* layout = new QVBoxLayout(m_window.get());
        m_page = new QWidget;
        layout->addWidget(m_page);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // Finds every SnackBar anywhere under the window. The tests use it to prove that a second
    // message reuses the overlay, and that a null widget creates nothing.
    QList<SnackBar*> bars() const { return m_window->findChildren<SnackBar*>(); }

    // The page and layout are children of this window and are deleted with it, so the raw m_page
    // pointer needs no cleanup of its own.
    std::unique_ptr<QWidget> m_window;
    QWidget* m_page = nullptr;
};

TEST_F(SnackBarTest, AMessageShowsAtTheFootOfTheWindowInItsColour) {
    SnackBar::showMessage(m_page, QStringLiteral("Invoice <b>7</b> saved"), theme::kNoticeSuccess);
    SnackBar* bar = SnackBar::of(m_page);
    ASSERT_NE(bar, nullptr);
    // The message was posted on the page, yet the bar is parented to the window itself, so it can
    // sit at the window's foot.
    EXPECT_EQ(bar->parentWidget(), m_window.get());
    EXPECT_TRUE(bar->isVisible());
    ScreenDriver driver(m_window.get());
    auto* text = driver.named<QLabel>("snackBarText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Invoice <b>7</b> saved");
    // The equality above is not enough on its own: plain text format shows the tags literally
    // instead of rendering a bold 7.
    EXPECT_EQ(text->textFormat(), Qt::PlainText);
    EXPECT_EQ(bar->colour(), theme::kNoticeSuccess);
    // The pixel three rows down at mid-width is sampled to read the fill colour, not the text.
    EXPECT_EQ(bar->grab().toImage().pixelColor(bar->width() / 2, 3), theme::kNoticeSuccess);
    EXPECT_EQ(bar->durationMs(), 4000);

    // Centred, 24 above the foot, and it follows the window.
    const QRect g = bar->geometry();
    EXPECT_LE(std::abs(g.center().x() - m_window->width() / 2), 1);
    // QRect::bottom() is one less than top plus height, hence the minus 1. With a 700-high window,
    // a bottom of 675 gives 700 - 675 - 1 = 24.
    EXPECT_EQ(m_window->height() - g.bottom() - 1, 24);
    m_window->resize(900, 500);
    // Resize handling is asynchronous, so the test waits up to 2 s for the bar's foot to reach
    // 476, which is 500 - 24.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->geometry().bottom() + 1 == 500 - 24; }, 2000));
    // 450 is half of the new 900 width; one pixel of slack allows for odd-width rounding.
    EXPECT_LE(std::abs(bar->geometry().center().x() - 450), 1);
}

TEST_F(SnackBarTest, ANewMessageReplacesTheOneShownAndRestartsTheTime) {
    SnackBar::showMessage(m_page, QStringLiteral("First"), theme::kNoticeError, 10000);
    SnackBar* bar = SnackBar::of(m_page);
    ASSERT_NE(bar, nullptr);
    // The timer is found by its object name, so renaming it inside SnackBar breaks this test.
    auto* timer = bar->findChild<QTimer*>("snackBarTimer");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 10000);

    // No duration is given here, so the default applies. The 10000 of the first message must not
    // carry over, as checked below.
    SnackBar::showMessage(m_page, QStringLiteral("Second"), theme::kNoticeInfo);
    EXPECT_EQ(bars().size(), 1); // the same overlay, not a second one
    EXPECT_EQ(SnackBar::of(m_page), bar);
    EXPECT_EQ(bar->text(), "Second");
    EXPECT_EQ(bar->colour(), theme::kNoticeInfo);
    // The timer being active after the replacement shows the countdown was restarted for the new
    // message.
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(bar->durationMs(), SnackBar::kDefaultDurationMs);
}

TEST_F(SnackBarTest, ItGoesAfterTheTimeItWasGiven) {
    SnackBar::showMessage(m_page, QStringLiteral("Short"), theme::kNoticeWarning, 300);
    SnackBar* bar = SnackBar::of(m_page);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->durationMs(), 300);
    EXPECT_TRUE(bar->isVisible());
    // The 300 ms time is checked against a 5 s limit, which leaves a wide margin on a slow
    // machine.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bar->isVisible(); }, 5000));
    // Shown again, it comes back with a fresh time.
    SnackBar::showMessage(m_page, QStringLiteral("Again"));
    // The same bar pointer is still used here, so the expired bar must have been hidden rather
    // than deleted.
    EXPECT_TRUE(bar->isVisible());
    // A message shown with no colour falls back to theme::kOnSurface.
    EXPECT_EQ(bar->colour(), theme::kOnSurface);
}

TEST_F(SnackBarTest, AScreenWithButtonsAtTheFootLiftsItAboveThem) {
    // Reserving the foot creates the bar already, but keeps it hidden until a message arrives.
    SnackBar::keepClearOfFoot(m_page, 80);
    EXPECT_TRUE(bars().size() == 1 && !bars().first()->isVisible()); // nothing shows until a message
    SnackBar::showMessage(m_page, QStringLiteral("Lifted"));
    // With the 700-high window, the 80 reserved plus the usual 24 puts the bar's bottom at 700 -
    // 104 - 1 = 595.
    EXPECT_EQ(m_window->height() - SnackBar::of(m_page)->geometry().bottom() - 1, 24 + 80);
}

TEST_F(SnackBarTest, ALongMessageWrapsWithinTheWindow) {
    // The 29-character phrase repeated 12 times gives 348 characters, far wider than one line can
    // hold.
    const QString text = QString(QStringLiteral("Transaction execution error: ")).repeated(12);
    SnackBar::showMessage(m_page, text, theme::kNoticeError);
    const QRect g = SnackBar::of(m_page)->geometry();
    // The bar is capped at 720 wide and keeps at least a 24 margin from the left edge.
    EXPECT_LE(g.width(), 720);
    EXPECT_GE(g.left(), 24);
    auto* label = SnackBar::of(m_page)->findChild<QLabel*>("snackBarText");
    // A label at least as tall as its wrapped text needs at its width means no wrapped line is
    // clipped.
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
}

TEST_F(SnackBarTest, APictographTheFontLacksShowsAsAPaintedMarkAndNeverAsABox) {
    const QString messages[] = {
        QStringLiteral("🎉 Product and associated ledger entries posted successfully!"),
        QStringLiteral("All master profiles committed and synchronized successfully! 🎉"),
        QStringLiteral("Successfully updated and marked up prices for 2 products! 🚀"),
        QStringLiteral(
            "📊 GSTR-1 Excel Spreadsheet generated successfully! Output compiled to console log trace."),
        QStringLiteral("🖨️ Document payload sent cleanly to system spool driver!"),
    };
    for (const QString& message : messages) {
        SCOPED_TRACE(message.toStdString());
        // Subtracting the array start from the element's address gives the message's index, which
        // numbers each screenshot.
        const int shown = int(&message - messages);
        SnackBar::showMessage(m_page, message, theme::kNoticeSuccess);
        SnackBar* bar = SnackBar::of(m_page);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->text(), message);
        auto* text = bar->findChild<MarkedLabel*>("snackBarText");
        ASSERT_NE(text, nullptr);
        // This is a precondition: each message must hold a character the label's font cannot draw,
        // or the checks below would prove nothing.
        ASSERT_FALSE(testing_support::ui::charactersWithoutGlyph(message, text->font()).isEmpty());
        EXPECT_EQ(testing_support::ui::missingGlyphs(bar), QStringList());
        EXPECT_TRUE(text->hasMark());

        // The mark is there in white on the bar's colour, and the words beside it.
        const QImage shot = bar->grab().toImage();
        // markRect is in label coordinates; shifting it by the label's position brings it into the
        // bar's coordinates, so it can index the grabbed image.
        const QRect mark = text->markRect().translated(text->pos());
        ASSERT_TRUE(bar->rect().contains(mark));
        // Pixels inside the mark brighter than lightness 200 are counted; more than 15 of them
        // shows that a light mark was actually painted.
        int white = 0;
        for (int y = mark.top(); y <= mark.bottom(); ++y)
            for (int x = mark.left(); x <= mark.right(); ++x)
                white += QColor(shot.pixel(x, y)).lightness() > 200;
        EXPECT_GT(white, 15);
        EXPECT_EQ(shot.pixelColor(bar->width() / 2, 3), theme::kNoticeSuccess);
        testing_support::ui::saveScreenshot(bar, QStringLiteral("snack_bar_mark_%1").arg(shown));
    }
}

TEST_F(SnackBarTest, WithoutAWidgetNothingIsShown) {
    // A null widget must neither crash nor create a bar anywhere.
    SnackBar::showMessage(nullptr, QStringLiteral("Nowhere"));
    EXPECT_EQ(SnackBar::of(nullptr), nullptr);
    EXPECT_TRUE(bars().isEmpty());
}

} // namespace
