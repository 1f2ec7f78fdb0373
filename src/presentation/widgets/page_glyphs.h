// The page kit's pictograms that the base set (glyphs.h) does not draw, on the same 24 x 24 grid
// and at twice the size for sharp screens.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

enum class LedgerGlyph {
    Person,      // a customer
    Business,    // a supplier's office block
    Edit,        // a pencil
    SearchOff,   // a magnifier struck through: nothing picked
    CheckCircle, // bills mapped
    Delete,      // a bin
    Add,         // a plus
    Bank,        // a bank building with columns
    Payments,    // bank notes
    Gavel,       // equity
    Clipboard,   // any other head
    AccountTree, // the chart of accounts
};

QPixmap ledgerPixmap(LedgerGlyph glyph, const QColor& color, int size = 24);
QIcon ledgerIcon(LedgerGlyph glyph, const QColor& color, int size = 24);
