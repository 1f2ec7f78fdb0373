// Screenshots and printed documents for looking at by eye: when QUENLO_SCREENSHOT_DIR names a
// folder, a widget as drawn is saved there as <name>.png and a document as <name>.pdf; otherwise
// nothing is saved.
#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

namespace testing_support::ui {

void saveScreenshot(QWidget* widget, const QString& name);
void savePdf(const QByteArray& pdf, const QString& name);

// Grabs `widget` whole (the grab must be a picture wider than 300 pixels) and saves it as above.
void grabAndSave(QWidget* widget, const QString& name);

} // namespace testing_support::ui
