// Every page the dashboard opens and every dialog the pages ask with, as the suites that look at
// each of them open it.
#pragma once

#include "presentation/dashboard/dashboard_launchers.h"

#include <QList>
#include <QSize>

#include <functional>

class QDialog;
class QWidget;

namespace layout_pages {

// The window's sizes each page is looked at in: the window's least, what a 1024x640 screen leaves it
// under a window manager's frame, then a common laptop's and a desktop's.
QList<QSize> everyWindowSize();

using Prepare = std::function<void(QWidget* screen)>;

struct Screen {
    const char* name;
    dashboard::ScreenFactory make;
    Prepare prepare = {};
};

// The dashboard with its advanced section open, the set-up, every card and chip it launches.
QList<Screen> everyScreen();

using DialogMaker = std::function<QDialog*(QWidget* window)>;

struct Dialog {
    const char* name;
    DialogMaker make;
};

// The dialogs, each made over `window` with what the layout suite's book makes them show.
QList<Dialog> everyDialog();

} // namespace layout_pages
