// Where a screen's controls stand before and after a change the operator causes (a check message,
// a transient message, a save or a post), and what a pointer that stayed still meets after it: a
// control that moved, another action standing where a button stood, a message over what is read.
#pragma once

#include <QList>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace testing_support::ui {

struct ControlPlace {
    QPointer<QWidget> control;
    QString name;
    // In the window's coordinates.
    QRect rect;
};
using ControlPlaces = QList<ControlPlace>;

// Every shown button, text field, drop-down and spin box under `root`, outside lists and tables.
ControlPlaces controlPlaces(const QWidget* root);

// One line per control shown before, and still shown or scrolled out of view, whose place changed.
QStringList movedControls(const ControlPlaces& before, const ControlPlaces& after);

// One line per button shown before at whose middle another button now stands ready to take a
// click (not one that holds its clicks for the double-click interval).
QStringList takenPlaces(const ControlPlaces& before, const QWidget* root);

// One line per control, figure or text under `root` that the shown `overlay` covers.
QStringList coveredBy(const QWidget* overlay, const QWidget* root);

// The transient messages of the window of `root` shown just now: its snack bar and its toast.
QList<QWidget*> shownMessages(const QWidget* root);

// Records every control's place under `root`, runs `change`, lets the layout settle and yields
// what a still pointer meets after it: the controls that moved, the places of buttons another
// action took, and what a transient message then shown covers.
QStringList stillPointerFaults(QWidget* root, const std::function<void()>& change);

// A click or a double click as a person makes it: at the middle of `w`, through its window, so
// that it lands on whatever stands there when each button goes down and up.
void clickInPlace(const QWidget* w);
void doubleClickInPlace(const QWidget* w);

} // namespace testing_support::ui
