// What the snack bar of a screen's window shows: its text while it is visible, and its colour.
#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace testing_support::ui {

// The text of the snack bar over the window of `screen`, empty while none is visible.
QString shownSnackText(const QWidget* screen);
// The text of that snack bar's last message, shown or since hidden; empty before it showed one.
QString snackTextOf(const QWidget* screen);
// The colour of that snack bar's last message; invalid before it showed one.
QColor snackColourOf(const QWidget* screen);

} // namespace testing_support::ui
