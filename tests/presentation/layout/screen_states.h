// The states an operator brings the screens to, each one named: a selection that fills its table,
// a cart of long names, a form with every field's error shown, a document just saved. A state is
// reached from the screen as it opens, over the layout suite's book.
#pragma once

#include "presentation/dashboard/dashboard_launchers.h"

#include <QStringList>

#include <functional>

class QWidget;

namespace layout_states {

struct ScreenState {
    const char* screen; // the launcher's title
    const char* state;
    dashboard::ScreenFactory make;
    // Brings the screen, shown in its window, from how it opens to the state.
    std::function<void(QWidget* screen)> reach;
    // Reaching it writes to the book, so the case works on a copy.
    bool writes = false;
};

QList<ScreenState> everyScreenState();

// What else is looked at around a state change: `before` sees the screen as it opened, `after`
// the state reached, and yields what it finds wrong. A check registers its watch once, from its
// own file, and every state of the suite is then looked at with it too.
struct StateWatch {
    std::function<void(QWidget* screen)> before;
    std::function<QStringList(QWidget* screen)> after;
};
QList<StateWatch>& stateWatches();
// For a static initializer: `static const bool watched = registerStateWatch({...});`.
bool registerStateWatch(StateWatch watch);

} // namespace layout_states
