// Saving a screenshot.
#include "support/ui/screenshots.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace testing_support::ui {

void saveScreenshot(QWidget* widget, const QString& name) {
    const QString folder = qEnvironmentVariable("QUENLO_SCREENSHOT_DIR");
    if (folder.isEmpty() || !widget)
        return;
    QDir().mkpath(folder);
    widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace testing_support::ui
