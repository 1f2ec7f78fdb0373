// What a counter screen (the sales counter, the quotation desk, the purchase entry) asks before
// something would empty a cart whose lines are not saved (NEW, Ctrl+N, another document loaded
// over it; the question's default keeps the cart), and what it says when a scan cannot land.
#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace cart_guard {

inline const QString kTitle = QStringLiteral("Unsaved Cart");
inline const QString kQuestion =
    QStringLiteral("The cart holds lines that are not saved. Empty it and start a new entry?");
inline const QString kKeep = QStringLiteral("KEEP CART");
inline const QString kEmpty = QStringLiteral("EMPTY CART");

// A scan, a typed code or a picked product on a document SAVE has stored: its lines are the
// document's until NEW, and the product is not dropped without a word.
inline const QString kStoredText = QStringLiteral("This bill is saved; press NEW (Ctrl+N) for the next one.");

// A code settled by Enter that no product carries and no product's name holds.
inline QString unknownCodeText(const QString& code) {
    return QStringLiteral("No product has the code %1.").arg(code.trimmed());
}

// True when the cart may be emptied: it holds nothing unsaved (`unsaved` false), or the operator
// answered yes over `page`'s window. Enter and Escape on the question keep the cart.
bool mayEmpty(QWidget* page, bool unsaved);

// `search` focused with its text selected, so that the next scan types over whatever it holds.
void focusForScan(QLineEdit* search);

// What is typed on `list` (a cart or the catalogue, where the keys may stand after a line was
// opened or a row picked) goes to `search`, over what it held: a scan lands there whichever list
// the keys stood on, and Enter then settles it.
void typingReaches(QWidget* list, QLineEdit* search);

} // namespace cart_guard
