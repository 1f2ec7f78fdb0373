// What a person would see wrong in a laid-out screen: a text cut short, a control pushed past the
// window's edge, or a form wider than the scroll area that holds it.
#pragma once

#include <QStringList>

class QWidget;

namespace testing_support::ui {

// One line per fault, naming the widget (its objectName, else its class and text); empty when the
// screen under `root` shows everything it holds. Labels that cut their own text on purpose (with
// the full text in a tooltip) are not faults.
QStringList layoutFaults(QWidget* root);

} // namespace testing_support::ui
