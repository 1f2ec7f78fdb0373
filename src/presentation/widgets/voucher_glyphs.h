// The pictograms of the expense and journal screens that neither the base set nor the page kit
// draws, on the same 24 x 24 grid.
#pragma once

#include <QColor>
#include <QIcon>

enum class VoucherGlyph {
    Shield, // post an expense
    Lock,   // a voucher that is posted
    Book,   // the journal register
    Save,   // save the entry
    Memo,   // a note being written: a new voucher
};

QIcon voucherIcon(VoucherGlyph glyph, const QColor& color, int size = 24);
