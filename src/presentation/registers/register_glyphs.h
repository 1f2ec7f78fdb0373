// The registers' own pictograms (the page kit draws the dates, the printer and the party), in the
// 24-unit square the shared glyphs use.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

enum class RegisterGlyph {
    Receipt, // a torn-off receipt: a document of the list
    Filter,  // a funnel: run the filter
};

QPixmap registerPixmap(RegisterGlyph glyph, const QColor& color, int size = 24);
QIcon registerIcon(RegisterGlyph glyph, const QColor& color, int size = 24);
