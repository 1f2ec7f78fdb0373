// The screens' fixed-width face.
#include "presentation/widgets/monospace_font.h"

#include "platform/fonts.h"

#include <QFontDatabase>

// Uses the platform's family name. If that call throws any std::exception, the system fixed font
// stands in. The Monospace style hint then leans font matching toward fixed-width faces.
QFont monospaceFont(double pointSize, bool bold) {
    QFont font;
    try {
        font = QFont(platform::monospaceFontFamily());
    } catch (const std::exception&) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    }
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}
