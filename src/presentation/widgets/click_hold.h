// A button that comes up where the operator has just clicked (the next action after a save or a
// post) ignores the second click of that double click: a press within the double-click interval
// of the click that brought it up never lands on it.
#pragma once

class QWidget;

// From now on, each time `control` is shown it ignores a press that completes a double click
// begun before it showed.
void holdClicksWhenShown(QWidget* control);
// Whether `control` came up after a click and would ignore that click's second half.
bool isHoldingClicks(const QWidget* control);
