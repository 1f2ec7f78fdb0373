// The way in from the dashboard's chips.
#include "support/ui/dashboard_launch.h"

#include "presentation/dashboard/dashboard_screen.h"
#include "presentation/widgets/navigator.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace testing_support::ui {

QWidget* openFromDashboardChip(Navigator& nav, const QString& label) {
    auto* dashboard = new DashboardScreen;
    nav.push(dashboard);
    nav.resize(1400, 900);
    nav.show();
    // The section toggle is clicked before the search, so the chips inside it are shown.
    QTest::mouseClick(dashboard->findChild<QToolButton*>(QStringLiteral("advancedSectionToggle")),
                      Qt::LeftButton);
    QPushButton* chip = nullptr;
    for (QPushButton* b : dashboard->findChildren<QPushButton*>())
        if (b->text() == label)
            chip = b;
    // A missing chip records no test failure here; the caller sees only nullptr.
    if (!chip)
        return nullptr;
    QTest::mouseClick(chip, Qt::LeftButton);
    // The depth is not checked, so when the click pushed nothing the dashboard itself comes back
    // and a caller must compare against it.
    return nav.top();
}

} // namespace testing_support::ui
