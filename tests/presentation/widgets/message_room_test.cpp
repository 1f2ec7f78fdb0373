// The room the navigator keeps at the window's foot for transient messages: pages end above it, and
// the snack bar and the toast stand inside it, so neither covers what a page shows, at any size.
#include "presentation/widgets/app_utils.h"
#include "presentation/widgets/navigator.h"
#include "presentation/widgets/snack_bar.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A page whose foot is a button as wide as the page, as a screen's save bar is.
QWidget* pageWithFootButton() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->addStretch(1);
    auto* save = new QPushButton(QStringLiteral("SAVE"));
    save->setObjectName(QStringLiteral("footSave"));
    column->addWidget(save);
    return page;
}

QRect inWindow(const QWidget* w) {
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

TEST(MessageRoomTest, SnackBarAndToastStandInTheRoomBelowThePage) {
    const QString longMessage = QStringLiteral("Invoice INV/26-27/0001 saved and frozen! Click NEW for next "
                                               "transaction.");
    for (const QSize size : {QSize(1024, 640), QSize(1366, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(size.width());
        Navigator nav;
        QWidget* page = pageWithFootButton();
        nav.push(page);
        nav.resize(size);
        nav.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&nav));
        const QRect room = SnackBar::keptRoom(&nav);
        ASSERT_FALSE(room.isEmpty());
        EXPECT_EQ(room.bottom(), size.height() - 1);
        const QRect pageRect = inWindow(page);
        EXPECT_LE(pageRect.bottom(), room.top() - 1);

        SnackBar::showMessage(page, longMessage);
        const QRect snack = SnackBar::of(page)->geometry();
        EXPECT_TRUE(room.contains(snack)) << snack.y() << " " << snack.height();
        EXPECT_FALSE(snack.intersects(inWindow(page->findChild<QWidget*>("footSave"))));

        AppUtils::toastSuccess(page, QStringLiteral("Purchase bill saved successfully!"));
        QWidget* toast = nav.findChild<QWidget*>(QStringLiteral("appToast"), Qt::FindDirectChildrenOnly);
        ASSERT_NE(toast, nullptr);
        EXPECT_TRUE(room.contains(toast->geometry()));
        EXPECT_EQ(toast->geometry().right(), size.width() - 21);
    }
}

// The room is one line of the window's font, as a status bar is, and nothing more; a message of
// several lines or one too long for it grows upwards from the room's foot and is read whole there,
// never only on a hover.
TEST(MessageRoomTest, TheRoomIsOneLineAndALongerMessageGrowsUpwardsToBeReadWhole) {
    const QString message =
        QStringLiteral("Cannot save: the invoice INV/26-27/0001 holds a line whose quantity "
                       "is more than the stock on the day of the invoice, for every one "
                       "of the products of a very long cart\nSecond line of the message.");
    for (const QSize size : {QSize(1024, 640), QSize(1366, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(size.width());
        Navigator nav;
        QWidget* page = pageWithFootButton();
        nav.push(page);
        nav.resize(size);
        nav.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&nav));
        const QRect room = SnackBar::keptRoom(&nav);
        const int line = QFontMetrics(nav.font()).height();
        EXPECT_GE(room.height(), line);
        EXPECT_LE(room.height(), line + 8);

        SnackBar::showMessage(page, message);
        SnackBar* bar = SnackBar::of(page);
        EXPECT_EQ(bar->geometry().bottom(), room.bottom());
        EXPECT_GE(bar->geometry().height(), room.height() + line);
        EXPECT_TRUE(nav.rect().contains(bar->geometry()));
        EXPECT_EQ(bar->text(), message);
        auto* text = bar->findChild<QLabel*>(QStringLiteral("snackBarText"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), message);
        EXPECT_LE(text->heightForWidth(text->width()), text->height());
        EXPECT_EQ(bar->toolTip(), QString());
        // It only reports: the page's controls under it stay usable.
        EXPECT_TRUE(bar->testAttribute(Qt::WA_TransparentForMouseEvents));

        // A message that fits takes the room's line alone.
        SnackBar::showMessage(page, QStringLiteral("Saved."));
        EXPECT_EQ(text->text(), QStringLiteral("Saved."));
        EXPECT_EQ(bar->geometry(), QRect(bar->geometry().left(), room.top(), bar->width(), room.height()));

        AppUtils::toastSuccess(page, message);
        QWidget* toast = nav.findChild<QWidget*>(QStringLiteral("appToast"), Qt::FindDirectChildrenOnly);
        ASSERT_NE(toast, nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        auto* toastText = toast->findChild<QLabel*>(QStringLiteral("appToastText"));
        ASSERT_NE(toastText, nullptr);
        EXPECT_EQ(toastText->text(), message);
        EXPECT_EQ(toast->geometry().bottom(), room.bottom());
        EXPECT_LE(toastText->heightForWidth(toastText->width()), toastText->height());
        EXPECT_EQ(toast->toolTip(), QString());
    }
}

} // namespace
