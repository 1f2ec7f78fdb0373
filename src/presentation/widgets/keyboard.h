// The keyboard conventions every screen keeps: Enter and keypad Enter press the focused button,
// chip or switch as Space does, and a page opens with the focus in its first field.
#pragma once

class QApplication;
class QWidget;

namespace keyboard {

// Call once, with the look, before any window opens.
void install(QApplication& app);

// The control of `root` that a page opening there should focus: its focus proxy when it has one,
// else the first visible, enabled control in tab order; nullptr when there is none.
QWidget* firstField(QWidget* root);
// Gives that control the focus (with the reason Tab gives, so a text field selects as usual).
void focusFirstField(QWidget* root);

} // namespace keyboard
