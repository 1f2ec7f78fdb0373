// The room the navigator keeps at the window's foot for transient messages: pages end above it, and
// the snack bar and the toast stand inside it, so neither covers what a page shows, at any size.
#include "presentation/widgets/app_utils.h"
#include "presentation/widgets/navigator.h"
#include "presentation/widgets/snack_bar.h"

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

} // namespace
