// Saving screenshots and documents.
#include "support/ui/screenshots.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLayout>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

namespace testing_support::ui {

namespace {

// The folder to save into, created when named; empty when nothing is to be saved.
QString shotFolder() {
    const QString folder = qEnvironmentVariable("QUENLO_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    return folder;
}

} // namespace

void saveScreenshot(QWidget* widget, const QString& name) {
    const QString folder = shotFolder();
    if (folder.isEmpty() || !widget)
        return;
    // As a person would see it: after the layout has settled.
    QCoreApplication::sendPostedEvents();
    if (widget->layout())
        widget->layout()->activate();
    QCoreApplication::processEvents();
    EXPECT_TRUE(widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png"))))
        << name.toStdString();
}

void savePdf(const QByteArray& pdf, const QString& name) {
    const QString folder = shotFolder();
    if (folder.isEmpty())
        return;
    QFile file(QDir(folder).filePath(name + QStringLiteral(".pdf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    file.write(pdf);
}

void grabAndSave(QWidget* widget, const QString& name) {
    const QImage image = widget->grab().toImage();
    EXPECT_FALSE(image.isNull()) << name.toStdString();
    EXPECT_GT(image.width(), 300) << name.toStdString();
    saveScreenshot(widget, name);
}

} // namespace testing_support::ui
