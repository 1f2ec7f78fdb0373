// What a person would see wrong in a laid-out screen: a text cut short with no tooltip to read it
// whole (or cut on its first line when it could take a second), a column head cut, a control
// pushed past the window's edge, a form wider than the scroll area that holds it, or a page, list,
// table or text that scrolls sideways.
#pragma once

#include <QStringList>

class QWidget;

namespace testing_support::ui {

// One line per fault, naming the widget (its objectName, else its class and text); empty when the
// screen under `root` shows everything it holds. Labels and cells that cut their text on purpose,
// with the whole text in their (or their card's) tooltip, are not faults; a cut column head is.
QStringList layoutFaults(QWidget* root);

} // namespace testing_support::ui
