// The font every screen and document uses, registered from the system's font files.
#pragma once

#include <QString>

namespace platform {

// Registers DejaVu Sans (regular and bold) with the application; safe to call more than once.
// Yields the family name to use.
QString registerApplicationFonts();

} // namespace platform
