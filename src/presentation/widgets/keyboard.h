// The keyboard conventions every screen keeps: Enter and keypad Enter press the focused button,
// chip or switch as Space does; Enter in a one-line field moves to the next field (in the last
// one it leaves the key to the dialog's default button or the page's save); Tab visits a window's
// controls in reading order and leaves lists and text areas (arrows move inside them); Esc goes
// back from a page that has its keys (page_keys.h); a page opens with the focus in its first field.
#pragma once

#include <QList>

#include <functional>

class QAbstractItemView;
class QApplication;
class QLineEdit;
class QModelIndex;
class QWidget;

namespace keyboard {

// Call once, with the look, before any window opens.
void install(QApplication& app);

// The control of `root` that a page opening there should focus: its focus proxy when it has one,
// else the first visible, enabled control in tab order outside the page's header; nullptr when
// there is none.
QWidget* firstField(QWidget* root);
// Gives that control the focus (with the reason Tab gives, so a text field selects as usual).
void focusFirstField(QWidget* root);

// A header or top bar of a page: its controls are never the page's first field.
void markAsChrome(QWidget* bar);
// The control that leaves the page (its back arrow, its way back to the dashboard).
void markAsLeavingPage(QWidget* control);
bool leavesPage(const QWidget* control);
// A search or filter field: what is typed there is no unsaved input.
void markAsFilter(QLineEdit* edit);
bool isFilter(const QLineEdit* edit);
// A field whose Enter its screen handles itself (in a filter of its own): Enter does not move on.
void keepEnter(QWidget* field);

// A click on a row of `view`, or Enter on its current row, runs `pick` on that row.
void onPick(QAbstractItemView* view, std::function<void(const QModelIndex&)> pick);
// The arrow keys move the focus among `tiles` to the nearest one in the arrow's direction.
void moveByArrows(const QList<QWidget*>& tiles);

} // namespace keyboard
