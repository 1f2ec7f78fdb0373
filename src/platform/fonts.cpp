// Registers DejaVu Sans explicitly: the default family can resolve to a symbol font, and the
// documents need a font that has the rupee sign, in all four faces they paint with.
#include "platform/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <dlfcn.h>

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

// Whether the system's font configuration already offers DejaVu Sans in the four faces, as it does
// where fonts-dejavu-core and fonts-dejavu-extra are installed: then the screens need no files
// registered at start, which would have the font database read anew. The documents still
// register their files (documentFontFamily), so that they never paint with what the system
// happens to offer.
bool systemHasTheFourFaces() {
    const QStringList styles = QFontDatabase::styles(QStringLiteral("DejaVu Sans"));
    for (const char* face : {"Book", "Bold", "Oblique", "Bold Oblique"})
        if (!styles.contains(QLatin1String(face)))
            return false;
    return true;
}

} // namespace

FontConfigurationAhead::FontConfigurationAhead() {
    // fontconfig comes in with the toolkit's own libraries, so it is found among the loaded
    // ones: nothing is linked or loaded for it here.
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(::dlsym(RTLD_DEFAULT, "FcInit"));
    if (init)
        m_thread = std::thread([this, init] { m_read = init() != 0; });
}

FontConfigurationAhead::~FontConfigurationAhead() {
    wait();
}

bool FontConfigurationAhead::wait() {
    if (m_thread.joinable())
        m_thread.join();
    return m_read;
}

QString registerApplicationFonts() {
    QString family = QStringLiteral("DejaVu Sans");
    if (!systemHasTheFourFaces()) {
        const Registration& r = registration();
        if (!r.family.isEmpty())
            family = r.family;
    }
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
