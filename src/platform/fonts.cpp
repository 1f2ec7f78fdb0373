// Registers DejaVu Sans explicitly: the default family can resolve to a symbol font, and the
// documents need a font that has the rupee sign, in all four faces they paint with.
#include "platform/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <initializer_list>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

struct Registration {
    QString family;
    QStringList missing; // font files that could not be registered
};

Registration registerFiles(std::initializer_list<const char*> files) {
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
}

const Registration& registration() {
    // fonts-dejavu-core has the upright faces, fonts-dejavu-extra the oblique ones.
    static const Registration once = registerFiles({
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf",
    });
    return once;
}

const Registration& monospaceRegistration() {
    static const Registration once = registerFiles({
        "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf",
    });
    return once;
}

QString familyOrThrow(const Registration& r, const char* what) {
    if (!r.missing.isEmpty())
        throw std::runtime_error(std::string(what) + " cannot be loaded from " +
                                 r.missing.join(QStringLiteral(", ")).toStdString());
    return r.family;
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
    return familyOrThrow(registration(), "the document font");
}

QString monospaceFontFamily() {
    return familyOrThrow(monospaceRegistration(), "the fixed-width font");
}

} // namespace platform
