// The card launcher of the screens' tests.
#include "support/ui/dashboard_cards.h"

#include "presentation/dashboard/dashboard_screen.h"
#include "presentation/widgets/navigator.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace testing_support::ui {

QWidget* openFromDashboardCard(Navigator& nav, const QString& title) {
    auto* dashboard = new DashboardScreen;
    nav.push(dashboard);
    nav.resize(1400, 900);
    nav.show();
    QWidget* card = nullptr;
    // Cards without a launcherCardTitle label are passed over, and when several titles match, the
    // last card found is the one clicked.
    for (QWidget* w : dashboard->findChildren<QWidget*>(QStringLiteral("launcherCard")))
        if (auto* label = w->findChild<QLabel*>(QStringLiteral("launcherCardTitle"));
            label && label->text() == title)
            card = w;
    EXPECT_NE(card, nullptr) << "no card " << title.toStdString();
    // EXPECT_NE only records the failure, so this return keeps the click off a null card.
    if (!card)
        return nullptr;
    QTest::mouseClick(card, Qt::LeftButton);
    // Depth 2 is the dashboard plus one pushed page, so `nav` must start empty.
    EXPECT_EQ(nav.depth(), 2) << title.toStdString();
    return nav.depth() == 2 ? nav.top() : nullptr;
}

} // namespace testing_support::ui
