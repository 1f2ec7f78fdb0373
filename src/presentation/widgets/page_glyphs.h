// The page kit's pictograms, the marks more than one screen area shows (people, print, search,
// dates, edit and remove), that the base set (glyphs.h) does not draw; on the same 24 x 24 grid
// and at twice the size for sharp screens.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

enum class PageGlyph {
    Person,      // a customer
    Business,    // a supplier's office block
    Edit,        // a pencil: change this row
    SearchOff,   // a magnifier struck through: nothing picked
    CheckCircle, // bills mapped
    Delete,      // a bin
    Add,         // a plus: add a row, the debit side
    Minus,       // a minus: the credit side
    Bank,        // a bank building with columns
    Payments,    // bank notes
    Gavel,       // equity
    Clipboard,   // any other head
    AccountTree, // the chart of accounts
    Print,       // a printer
    Search,      // a magnifier: find, or look into
    Calendar,    // a calendar page in outline: a date field
    Event,       // a calendar page with one day marked: a date button
    DateRange,   // a calendar page with a row of days: a period
};

QPixmap pageGlyphPixmap(PageGlyph glyph, const QColor& color, int size = 24);
QIcon pageGlyphIcon(PageGlyph glyph, const QColor& color, int size = 24);
