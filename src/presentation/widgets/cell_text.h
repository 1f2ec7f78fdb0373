// The text a list shows of a stored text: its first characters only. No cell is wider than a
// screen, and a text of megabytes (one kept before the masters bounded their texts) would otherwise
// be laid out whole each time its cell is painted or measured.
#pragma once

#include <QString>

namespace cells {

inline constexpr qsizetype kShownCharacters = 300;

// `text` cut to kShownCharacters, with an ellipsis when it was cut.
inline QString shown(const QString& text) {
    if (text.size() <= kShownCharacters)
        return text;
    qsizetype end = kShownCharacters;
    // Never between the two halves of a surrogate pair.
    if (text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end) + QChar(0x2026);
}

} // namespace cells
