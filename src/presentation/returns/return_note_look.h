// How the two return screens look apart (accent, party badge and icon, posting button colour),
// the pictograms they add to the shared sets, and their stylesheet.
#pragma once

#include "domain/return_note_rules.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>

struct ReturnNoteLook {
    QColor accent;      // the picked account's name, the line amounts
    QColor partyBadge;  // the badge of a party's entry
    QColor postButton;  // the posting button
    bool partyIsPerson; // a person for customers, a briefcase for suppliers
    QString accentName; // the accent's stylesheet name
};
const ReturnNoteLook& lookOf(returns::NoteKind kind);

// The icon of an account entry, by its type: bank, cash, else the kind's party icon.
QPixmap accountPixmap(returns::NoteKind kind, const QString& accountType, const QColor& color, int size);
// The badge colour of an account entry, by its type: blue for a bank, amber for cash, else the
// kind's party colour.
QColor accountBadgeColour(returns::NoteKind kind, const QString& accountType);

// `base` at `factor` times its size, bold or not: the delegates' type sizes.
QFont scaledFont(const QFont& base, qreal factor, bool bold);

// The screen's stylesheet, expanded with the kind's accent.
QString returnNoteStyleSheet(returns::NoteKind kind);
