// Opening a module screen from one of the dashboard's launcher cards, as the operator does.
#pragma once

#include <QString>

class Navigator;
class QWidget;

namespace testing_support::ui {

// Pushes a dashboard onto `nav`, shows it and clicks the launcher card titled `title`; yields the
// page it opened (the navigator's top), or nullptr when there is no such card or the click opened
// nothing (a test failure either way).
QWidget* openFromDashboardCard(Navigator& nav, const QString& title);

} // namespace testing_support::ui
