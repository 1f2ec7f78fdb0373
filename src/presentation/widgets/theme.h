// The program's look: Fusion with one palette derived from a blue primary in the Material 3
// manner, and the stylesheet in the resources.
#pragma once

#include <QColor>

class QApplication;

namespace theme {

inline const QColor kPrimary{0x00, 0x61, 0xA4};
inline const QColor kOnPrimary{0xFF, 0xFF, 0xFF};
inline const QColor kPrimaryContainer{0xD1, 0xE4, 0xFF};
inline const QColor kOnPrimaryContainer{0x00, 0x1D, 0x36};
inline const QColor kSurface{0xFD, 0xFC, 0xFF};
inline const QColor kSurfaceContainer{0xF0, 0xF4, 0xFA};
inline const QColor kOnSurface{0x1A, 0x1C, 0x1E};
inline const QColor kOnSurfaceVariant{0x43, 0x47, 0x4E};
inline const QColor kOutline{0x73, 0x77, 0x7F};
inline const QColor kOutlineVariant{0xC3, 0xC7, 0xCF};
inline const QColor kError{0xBA, 0x1A, 0x1A};
inline const QColor kSuccess{0x2E, 0x7D, 0x32};
inline const QColor kWarning{0xEF, 0x6C, 0x00};
// The boot page behind the spinner.
inline const QColor kNavy{0x0D, 0x1B, 0x3E};

void apply(QApplication& app);

} // namespace theme
