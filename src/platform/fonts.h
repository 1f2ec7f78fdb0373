// The font every screen and document uses, registered from the system's font files.
#pragma once

#include <QString>

namespace platform {

// Registers the four DejaVu Sans faces (regular, bold, oblique, bold oblique) with the application
// and makes DejaVu Sans its default font; safe to call more than once. Yields the family name.
QString registerApplicationFonts();

// The family the documents paint with, its four faces registered. Throws std::runtime_error naming
// the files that are missing: a document must never fall back to whatever the system offers.
QString documentFontFamily();

// DejaVu Sans Mono (regular and bold), the fixed-width face of column-aligned text, registered from
// fonts-dejavu-core like DejaVu Sans. Throws std::runtime_error naming the files that are missing.
QString monospaceFontFamily();

} // namespace platform
