// Saving a screenshot.
#include "support/ui/screenshots.h"

#include <QCoreApplication>
#include <QDir>
#include <QLayout>
#include <QPixmap>
#include <QWidget>

namespace testing_support::ui {

void saveScreenshot(QWidget* widget, const QString& name) {
    const QString folder = qEnvironmentVariable("QUENLO_SCREENSHOT_DIR");
    if (folder.isEmpty() || !widget)
        return;
    QDir().mkpath(folder);
    // As a person would see it: after the layout has settled.
    QCoreApplication::sendPostedEvents();
    if (widget->layout())
        widget->layout()->activate();
    QCoreApplication::processEvents();
    widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace testing_support::ui
