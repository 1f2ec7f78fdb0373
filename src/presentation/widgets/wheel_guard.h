// The mouse wheel scrolls the page it turns over: a drop-down, spin box or slider changes its value
// on the wheel only while it has the focus, so that scrolling a form past one never changes it.
#pragma once

class QApplication;

namespace wheel_guard {

// Call once, with the look, before any window opens.
void install(QApplication& app);

} // namespace wheel_guard
