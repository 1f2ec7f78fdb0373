// Tab in reading order: a page's or a dialog's controls as its layouts place them, top to bottom
// and left to right, whatever order the code made them in (a header's actions are often added
// after the body they stand over).
#pragma once

#include <QList>

class QWidget;

namespace tab_order {

// The controls under `root` that Tab may stop at (hidden and disabled ones included: Tab skips
// them itself), in the order its layouts place them. A control is not looked into: the parts of a
// spin box or a list are its own; a container that takes the focus (a pager) is, after itself.
QList<QWidget*> readingOrder(QWidget* root);
// Chains `root`'s controls in that order.
void applyReadingOrder(QWidget* root);

} // namespace tab_order
