// Reading the snack bar back.
#include "support/ui/snack_reading.h"

#include "presentation/widgets/snack_bar.h"

namespace testing_support::ui {

// Gives the text only while the bar is visible, so a message that has been hidden reads as empty,
// as does a screen whose window has no bar.
QString shownSnackText(const QWidget* screen) {
    const SnackBar* bar = SnackBar::of(screen);
    return bar && bar->isVisible() ? bar->text() : QString();
}

QString snackTextOf(const QWidget* screen) {
    const SnackBar* bar = SnackBar::of(screen);
    return bar ? bar->text() : QString();
}

// With no bar this returns a default QColor, which isValid() tells apart from any colour a message
// was shown in.
QColor snackColourOf(const QWidget* screen) {
    const SnackBar* bar = SnackBar::of(screen);
    return bar ? bar->colour() : QColor();
}

} // namespace testing_support::ui
