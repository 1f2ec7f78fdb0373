// Opening a module screen the way an operator does from the dashboard: the collapsible section
// opened, then the chip with the given label clicked.
#pragma once

#include <QString>

class Navigator;
class QWidget;

namespace testing_support::ui {

// Pushes a dashboard onto `nav`, shows it and clicks the chip labelled `label`; yields the page
// that it opened (the navigator's top), or nullptr when the click opened nothing or there is no
// such chip (a test failure either way).
QWidget* openFromDashboardChip(Navigator& nav, const QString& label);

} // namespace testing_support::ui
