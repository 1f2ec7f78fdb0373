// The product master's own pictograms (the chain of the link button, the error mark of its fault
// dialog), drawn as vector shapes like the shared glyphs; and the place beside a dialog's title
// where a dialog shows its pictogram.
#pragma once

#include <QColor>
#include <QIcon>

class QDialog;

namespace products {

enum class ProductGlyph { Link, Error };

// The glyph in `color`, square, `size` logical pixels (drawn at twice that for sharp screens).
QPixmap productGlyphPixmap(ProductGlyph glyph, const QColor& color, int size = 24);
QIcon productGlyphIcon(ProductGlyph glyph, const QColor& color, int size = 24);

// Puts `pixmap` at the left of the title of a dialog drawn in the shared DialogFrame.
void setDialogTitleGlyph(QDialog* dialog, const QPixmap& pixmap);

} // namespace products
