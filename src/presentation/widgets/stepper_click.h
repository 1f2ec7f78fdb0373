// The click on a painted minus / plus stepper of an item view's row.
#pragma once

class QEvent;
class QRect;

// -1 for a left-button release or double-click inside `minus`, +1 inside `plus`, 0 for any other
// event: each of two quick clicks counts.
int stepperClick(const QEvent* event, const QRect& minus, const QRect& plus);
