// The chip launcher of the screens' tests.
#include "support/ui/dashboard_chips.h"

#include "presentation/dashboard/dashboard_screen.h"
#include "presentation/widgets/navigator.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace testing_support::ui {

QWidget* openFromDashboardChip(Navigator& nav, const QString& label) {
    auto* dashboard = new DashboardScreen;
    nav.push(dashboard);
    nav.resize(1400, 900);
    nav.show();
    // The advanced section is opened first, so that its chips are shown when the click reaches
    // them.
    QTest::mouseClick(dashboard->findChild<QToolButton*>("advancedSectionToggle"), Qt::LeftButton);
    QPushButton* chip = nullptr;
    // Any push button on the dashboard whose text equals `label` matches, not only a chip; the
    // last one found wins.
    for (QPushButton* b : dashboard->findChildren<QPushButton*>())
        if (b->text() == label)
            chip = b;
    EXPECT_NE(chip, nullptr) << "no chip " << label.toStdString();
    if (!chip)
        return nullptr;
    QTest::mouseClick(chip, Qt::LeftButton);
    // Two pages deep means the chip pushed exactly one page onto a navigator that started empty.
    EXPECT_EQ(nav.depth(), 2) << label.toStdString();
    return nav.depth() == 2 ? nav.top() : nullptr;
}

} // namespace testing_support::ui
