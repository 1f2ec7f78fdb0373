// Tab through a page or a dialog as a keyboard user does: from its first control, key presses
// only, until the first comes round again.
#pragma once

#include <QList>
#include <QStringList>

class QWidget;

namespace testing_support::ui {

// The controls under `root` that Tab should visit: shown, enabled, taking the focus by Tab (a
// scroll area only while it holds none).
QList<QWidget*> tabControls(QWidget* root);

// What is wrong with Tab under `root` (shown in an active window): a control visited twice before
// Tab came round to the first, the focus leaving `root`, Tab never coming round, a control never
// reached. Empty when Tab visits each control once and comes back to the first.
QStringList tabWalkFaults(QWidget* root);

// How many pixels of `w`, with its surroundings, differ between its focused and unfocused
// renderings by at least `ratio` in contrast (as WCAG measures it between two colours).
int focusContrastPixels(QWidget* w, double ratio = 3.0);
// How many pixels the focus changes that stand out of the control's own fill (read, focused, just
// inside its top edge at the middle) by at least `ratio`: a ring seen against the button itself.
int focusRingAgainstFillPixels(QWidget* w, double ratio = 3.0);

} // namespace testing_support::ui
