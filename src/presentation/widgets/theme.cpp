// Applies the palette and the stylesheet.
#include "presentation/widgets/theme.h"

#include <QApplication>
#include <QFile>
#include <QPalette>
#include <QStyleFactory>

// The resources live in a static library: nothing references them, so the linker would drop
// them unless they are initialised by name (which must happen outside any namespace).
static void initResources() {
    Q_INIT_RESOURCE(resources);
}

namespace theme {

void apply(QApplication& app) {
    initResources();
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette p;
    p.setColor(QPalette::Window, kSurface);
    p.setColor(QPalette::WindowText, kOnSurface);
    p.setColor(QPalette::Base, QColor(Qt::white));
    p.setColor(QPalette::AlternateBase, kSurfaceContainer);
    p.setColor(QPalette::Text, kOnSurface);
    p.setColor(QPalette::PlaceholderText, kOnSurfaceVariant);
    p.setColor(QPalette::Button, kSurfaceContainer);
    p.setColor(QPalette::ButtonText, kOnSurface);
    p.setColor(QPalette::Highlight, kPrimary);
    p.setColor(QPalette::HighlightedText, kOnPrimary);
    p.setColor(QPalette::ToolTipBase, kOnSurface);
    p.setColor(QPalette::ToolTipText, kSurface);
    p.setColor(QPalette::Link, kPrimary);
    p.setColor(QPalette::Disabled, QPalette::Text, kOutline);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, kOutline);
    p.setColor(QPalette::Disabled, QPalette::WindowText, kOutline);
    app.setPalette(p);

    QFile qss(QStringLiteral(":/theme.qss"));
    if (qss.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(qss.readAll()));
}

} // namespace theme
