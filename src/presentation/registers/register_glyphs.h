// The registers' own pictograms, drawn in the 24-unit square the shared glyphs use.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

enum class RegisterGlyph {
    Receipt,   // a torn-off receipt: a document of the list
    DateRange, // a calendar page with a row of days: the period
    Calendar,  // a calendar page: a date button
    Filter,    // a funnel: run the filter
    Print,     // a printer
    Person,    // the party
};

QPixmap registerPixmap(RegisterGlyph glyph, const QColor& color, int size = 24);
QIcon registerIcon(RegisterGlyph glyph, const QColor& color, int size = 24);
