// The pictograms of the expense and journal screens that the shared sets do not draw, on the
// same 24 x 24 grid.
#pragma once

#include <QColor>
#include <QIcon>

enum class VoucherGlyph {
    Plus,     // the debit side
    Minus,    // the credit side
    Shield,   // post an expense
    Lock,     // a voucher that is posted
    Calendar, // a date field
    Book,     // the journal register
    Save,     // save the entry
    Memo,     // a note being written: a new voucher
    Search,   // a magnifier: a voucher looked into
};

QIcon voucherIcon(VoucherGlyph glyph, const QColor& color, int size = 24);
