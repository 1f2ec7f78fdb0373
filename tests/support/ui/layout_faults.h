// What a person would see wrong in a laid-out screen: a text cut short with no tooltip to read it
// whole (or cut on its first line when it could take a second), a column head cut, a control
// pushed past the window's edge, a form wider than the scroll area that holds it, or a page, list,
// table or text that scrolls sideways.
#pragma once

#include <QStringList>

class QWidget;

namespace testing_support::ui {

// One line per fault, naming the widget (its objectName, else its class and text); empty when the
// screen under `root` shows everything it holds. A description (a name, a narration) cut on
// purpose, with the whole text in its (or its card's) tooltip and enough of it still shown, is not
// a fault; a cut column head, figure, date, code or reference is.
QStringList layoutFaults(QWidget* root);

// The fewest characters a cut description must still show; below that the pane beside it gives
// way, not the description.
constexpr int kLeastDescribingCharacters = 16;

// A widget as a fault report names it: its object name (or class) and what it reads.
QString describeWidget(const QWidget* w);

// Whether `text` describes (a name, a narration: two or more words, and more words than figures)
// rather than states a figure, a date, a code, a number or a reference ("12,345.00", "2026-12-10",
// "INV/26-27/0001", "Code: 1001 | ASSETS"), which are read whole or not at all.
bool isDescriptive(const QString& text);

} // namespace testing_support::ui
