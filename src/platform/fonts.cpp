// Registers DejaVu Sans explicitly: the default family can resolve to a symbol font, and the
// documents need a font that has the rupee sign, in all four faces they paint with.
#include "platform/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <stdexcept>

namespace platform {

namespace {

struct Registration {
    QString family;
    QStringList missing; // font files that could not be registered
};

const Registration& registration() {
    static const Registration once = [] {
        // fonts-dejavu-core has the upright faces, fonts-dejavu-extra the oblique ones.
        const char* files[] = {
            "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
            "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
            "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf",
            "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf",
        };
        Registration r;
        for (const char* f : files) {
            const QString path = QString::fromLatin1(f);
            const int id = QFile::exists(path) ? QFontDatabase::addApplicationFont(path) : -1;
            const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
            if (families.isEmpty()) {
                r.missing << path;
                continue;
            }
            if (r.family.isEmpty())
                r.family = families.first();
        }
        return r;
    }();
    return once;
}

} // namespace

QString registerApplicationFonts() {
    const Registration& r = registration();
    const QString family = r.family.isEmpty() ? QStringLiteral("DejaVu Sans") : r.family;
    QFont f(family);
    f.setPointSize(10);
    QGuiApplication::setFont(f);
    return family;
}

QString documentFontFamily() {
    const Registration& r = registration();
    if (!r.missing.isEmpty())
        throw std::runtime_error("the document font cannot be loaded from " +
                                 r.missing.join(QStringLiteral(", ")).toStdString());
    return r.family;
}

} // namespace platform
