// Opens a screen the way the operator does: a dashboard on a navigator, the advanced section
// expanded, and a click on the launcher chip with the given label.
#pragma once

#include <QString>

class Navigator;
class QWidget;

namespace testing_support::ui {

// Pushes a dashboard onto `nav`, shows it and clicks the chip; yields the page on top afterwards
// (the dashboard itself when the chip opened nothing), nullptr when no chip has the label.
QWidget* openFromDashboardChip(Navigator& nav, const QString& label);

} // namespace testing_support::ui
