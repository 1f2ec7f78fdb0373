// A turn of the mouse wheel over a widget, as the window system delivers it to the widget under the
// pointer: `notches` clicks of the wheel, positive away from the operator (up), negative towards.
#pragma once

class QWidget;

namespace testing_support::ui {

void turnWheel(QWidget* w, int notches);

} // namespace testing_support::ui
