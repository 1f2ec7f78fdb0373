// Screenshots for looking at a screen by eye: when QUENLO_SCREENSHOT_DIR names a folder, the
// widget as drawn is saved there as <name>.png; otherwise nothing happens.
#pragma once

#include <QString>

class QWidget;

namespace testing_support::ui {

void saveScreenshot(QWidget* widget, const QString& name);

} // namespace testing_support::ui
