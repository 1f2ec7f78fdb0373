// The floating notices: their place against the window, their colours, icons and texts, one at
// a time, and that they go away by themselves.
#include "presentation/widgets/app_utils.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Each test starts with a fresh 1280 by 800 window holding one page widget. Toasts are found
// afterwards by object name among the window's children, not the page's.
class AppUtilsTest : public ::testing::Test {
protected:
    void SetUp() override { makeWindow(1280, 800); }

    // Assigning a new window deletes the previous one, along with any toasts parented to it. The
    // loop in the placement test can therefore call this once per case, and each case starts with
    // no toasts.
    void makeWindow(int w, int h) {
        m_window = std::make_unique<QWidget>();
        m_window->resize(w, h);
        // The screen's own widget sits inside the window, as a page does under the navigator.
        auto* layout = new QVBoxLayout(m_window.get());
        m_page = new QWidget(m_window.get());
        layout->addWidget(m_page);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // Only visible toasts count. A toast that has just been replaced can be hidden but still be a
    // child of the window until it is deleted, and it must not be counted.
    QList<QWidget*> shownToasts() const {
        QList<QWidget*> shown;
        for (QWidget* t : m_window->findChildren<QWidget*>("appToast"))
            if (t->isVisible())
                shown << t;
        return shown;
    }

    // Records a failure unless exactly one toast is visible. Null is returned only when none is
    // visible, so callers still guard with ASSERT_NE.
    QWidget* onlyToast() const {
        const QList<QWidget*> shown = shownToasts();
        EXPECT_EQ(shown.size(), 1);
        return shown.isEmpty() ? nullptr : shown.first();
    }

    static std::string textOf(QWidget* toast) {
        return toast->findChild<QLabel*>("appToastText")->text().toStdString();
    }

    // The colour painted inside the rounded box, clear of its corners.
    static QColor background(QWidget* toast) {
        return toast->grab().toImage().pixelColor(4, toast->height() / 2);
    }

    std::unique_ptr<QWidget> m_window;
    QWidget* m_page = nullptr;
};

// Error and warning called without a text must show the default texts listed below. The last case
// checks that rich-text markup passed in is shown as written.
TEST_F(AppUtilsTest, EachVariantHasItsColourIconAndText) {
    struct Case {
        const char* label;
        std::function<void(QWidget*)> show;
        QColor colour;
        const char* icon;
        const char* text;
    };
    const Case cases[] = {
        {"success", [](QWidget* p) { AppUtils::toastSuccess(p, "Purchase PUR/26-27/0001 saved"); },
         QColor(0x388E3C), "checkCircleRounded", "Purchase PUR/26-27/0001 saved"},
        {"error", [](QWidget* p) { AppUtils::toastError(p); }, QColor(0xD32F2F), "errorOutlineRounded",
         "Unexpected Error in purchase entry logic pipeline."},
        {"warning", [](QWidget* p) { AppUtils::toastWarning(p); }, QColor(0xEF6C00), "warningAmberRounded",
         "Please input a valid Supplier Invoice No."},
        {"any colour",
         [](QWidget* p) {
             AppUtils::showToast(QColor(0x1565C0), p, ToastIcon::checkCircleRounded, "<b>x</b>");
         },
         QColor(0x1565C0), "checkCircleRounded", "<b>x</b>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        c.show(m_page);
        QWidget* toast = onlyToast();
        ASSERT_NE(toast, nullptr);
        // The toast is requested for the page, yet its parent is the top window. Its placement
        // tests therefore measure against the window.
        EXPECT_EQ(toast->parentWidget(), m_window.get());
        EXPECT_EQ(textOf(toast), c.text);
        EXPECT_EQ(toast->property("toastIcon").toString().toStdString(), c.icon);
        // Colours are compared by name, which is the #rrggbb form, so alpha plays no part.
        EXPECT_EQ(background(toast).name().toStdString(), c.colour.name().toStdString());

        auto* text = toast->findChild<QLabel*>("appToastText");
        EXPECT_EQ(text->textFormat(), Qt::PlainText); // outside text is never read as markup
        EXPECT_EQ(text->font().pointSize(), 12);
        EXPECT_EQ(text->font().weight(), QFont::Bold);
        EXPECT_EQ(text->palette().color(QPalette::WindowText), QColor(Qt::white));
        auto* icon = toast->findChild<QLabel*>("appToastIcon");
        EXPECT_EQ(icon->size(), QSize(16, 16));
        EXPECT_FALSE(icon->pixmap().isNull());
        // Icon and text sit on one row, 14 in from the left and 10 apart.
        EXPECT_EQ(icon->geometry().left(), 14);
        // The text's left edge is 14 + 16 + 10 = 40, after the margin, the icon and the gap.
        EXPECT_EQ(text->geometry().left(), 14 + 16 + 10);
    }
}

// The right edge is always width - 20, and the width is capped at 340. For 1280: 1260 - 340 = 920.
// For 401: 381 - 340 = 41. At 400 the cap no longer fits, so the toast spans 20 to 380, 360 wide.
// At 320 it spans 20 to 300.
TEST_F(AppUtilsTest, ItFloatsNearTheTopRightOfTheWindow) {
    struct Case {
        int width, height, left;
    };
    const Case cases[] = {
        {1280, 800, 920}, {1920, 1080, 1560}, {401, 600, 41}, {400, 600, 20}, {320, 480, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        makeWindow(c.width, c.height);
        AppUtils::toastSuccess(m_page, "Saved");
        QWidget* toast = onlyToast();
        ASSERT_NE(toast, nullptr);
        const QRect g = toast->geometry();
        EXPECT_EQ(g.x(), c.left);
        EXPECT_EQ(g.x() + g.width(), c.width - 20);
        // Within 24 from the top and H - 100 from the bottom, resting on the latter.
        EXPECT_GE(g.y(), 24);
        // Since c.height cancels out on both sides, this asserts that y + height equals 100: the
        // bottom edge sits at y = 100 for every window size.
        EXPECT_EQ(c.height - (g.y() + g.height()), c.height - 100);
    }
}

TEST_F(AppUtilsTest, ItFollowsTheWindowWhenItIsResized) {
    AppUtils::toastSuccess(m_page, "Saved");
    QWidget* toast = onlyToast();
    ASSERT_NE(toast, nullptr);
    m_window->resize(1000, 700);
    // Processes pending events so that the resize reaches whatever repositions the toast. At width
    // 1000 the right edge lands at 980 and the left at 980 - 340 = 640.
    QTest::qWait(0);
    EXPECT_EQ(toast->geometry().x(), 640);
    EXPECT_EQ(toast->geometry().right() + 1, 980);
}

TEST_F(AppUtilsTest, ANewNoticeReplacesTheOneShown) {
    AppUtils::toastWarning(m_page);
    QPointer<QWidget> first = onlyToast();
    ASSERT_TRUE(first);
    AppUtils::toastSuccess(m_page, "Second");
    // At once: the first is hidden before the event loop runs again.
    QWidget* second = onlyToast();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.data());
    EXPECT_EQ(textOf(second), "Second");
    // The first toast may already be deleted. QPointer then reads null, which also passes.
    EXPECT_TRUE(!first || !first->isVisible());
    // The replaced toast must be deleted, not merely hidden, within 5 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, 5000));
}

TEST_F(AppUtilsTest, ItGoesAwayByItselfAfterItsTime) {
    AppUtils::toastSuccess(m_page, "Short lived");
    QPointer<QWidget> toast = onlyToast();
    ASSERT_TRUE(toast);
    auto* timer = toast->findChild<QTimer*>("appToastTimer");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(timer->isSingleShot());
    // A single-shot timer of 2400 ms starts the toast's removal. The 15-second wait below leaves
    // ample room beyond it.
    EXPECT_EQ(timer->interval(), 2400);
    ASSERT_TRUE(QTest::qWaitFor([&] { return toast.isNull(); }, 15000));
    EXPECT_TRUE(shownToasts().isEmpty());
}

// A null widget has no window to place a toast on, so the call must show nothing and must not
// crash.
TEST_F(AppUtilsTest, WithoutAWidgetNothingIsShown) {
    AppUtils::toastError(nullptr);
    EXPECT_TRUE(shownToasts().isEmpty());
}

} // namespace
