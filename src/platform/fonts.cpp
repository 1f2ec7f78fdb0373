// Registers DejaVu Sans explicitly: the default family can resolve to a symbol font, and the
// documents need a font that has the rupee sign.
#include "platform/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>

namespace platform {

QString registerApplicationFonts() {
    static QString family;
    if (!family.isEmpty())
        return family;
    const char* files[] = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    };
    for (const char* f : files) {
        const QString path = QString::fromLatin1(f);
        if (!QFile::exists(path))
            continue;
        const int id = QFontDatabase::addApplicationFont(path);
        if (id >= 0 && family.isEmpty()) {
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty())
                family = families.first();
        }
    }
    if (family.isEmpty())
        family = QStringLiteral("DejaVu Sans");
    QFont f(family);
    f.setPointSize(10);
    QGuiApplication::setFont(f);
    return family;
}

} // namespace platform
