// Text a screen shows in a font that has no glyph for one of its characters, which the toolkit
// would paint as a missing-glyph box (or in whatever other font the machine happens to have).
#pragma once

#include <QStringList>

class QWidget;

namespace testing_support::ui {

// One line per visible label, button, field or tab under `root` whose shown text holds a
// character its font lacks, naming the widget and the characters (U+XXXX); empty when every
// character has its glyph. A marked label counts the words it paints, not the pictograph it paints
// as a mark; a widget that paints its own text otherwise (a list, a custom label) is not read.
QStringList missingGlyphs(QWidget* root);

// The characters of `text` that `font` has no glyph for, as "U+XXXX" each (spaces, controls and
// the joiners and variation selectors of emoji sequences aside).
QStringList charactersWithoutGlyph(const QString& text, const QFont& font);

} // namespace testing_support::ui
