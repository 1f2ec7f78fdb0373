// Texts, colours and fonts of the statement lines.
#include "presentation/statements/statement_lines_model.h"

#include "presentation/widgets/statement_table.h"
#include "presentation/widgets/theme.h"

#include <QFont>

using statements::LineKind;
using statements::StatementLine;

namespace {

// Fixed colours for the statement kinds the theme does not cover; background() and foreground()
// below choose among these and the theme's own colours.
const QColor kSectionFill(0xEE, 0xEE, 0xEE);
const QColor kSectionText(0x61, 0x61, 0x61);
const QColor kSubheadingText(0xE6, 0x51, 0x00);
const QColor kDeepOrange(0xD8, 0x43, 0x15);
const QColor kPaleGreen(0xE8, 0xF5, 0xE9);
const QColor kPaleRed(0xFF, 0xEB, 0xEE);
const QColor kDarkGreen(0x1B, 0x5E, 0x20);
const QColor kDarkRed(0xB7, 0x1C, 0x1C);

// Colour of a plain strip's amount: the theme's error colour when the line is negative, and its
// success colour otherwise.
QColor stripColour(const StatementLine& l) {
    return l.negative ? theme::kError : theme::kSuccess;
}

// Row fill by kind. Account and total lines fall to the default branch and return a null QVariant,
// so the view paints its own background for them. Strips are the only kind whose fill depends on
// the line itself: accented strips get a dark fill and others a pale one, red when negative and
// green otherwise.
QVariant background(const StatementLine& l) {
    switch (l.kind) {
    case LineKind::section:
        return kSectionFill;
    case LineKind::heading:
        return theme::kSlate;
    case LineKind::subheading:
        return theme::kWarningFill;
    case LineKind::strip:
        if (l.accent)
            return l.negative ? kDarkRed : kDarkGreen;
        return l.negative ? kPaleRed : kPaleGreen;
    case LineKind::footer:
        return theme::kHeaderFill;
    default:
        return {};
    }
}

// Text colour by kind and column. Column 2 is the amount column, and it is the only column where
// account and plain strip colours differ from the rest of the row.
QVariant foreground(const StatementLine& l, int column) {
    const bool amount = column == 2;
    switch (l.kind) {
    case LineKind::heading:
        return theme::kWhite;
    case LineKind::section:
        return kSectionText;
    case LineKind::subheading:
        return kSubheadingText;
    case LineKind::account:
        // Only a negative account's amount turns to the error colour; its code and name keep the
        // surface colour.
        return amount && l.negative ? theme::kError : theme::kOnSurface;
    case LineKind::total:
        return l.accent ? kDeepOrange : theme::kOnSurface;
    case LineKind::strip:
        // An accented strip's text is white in every cell, so it reads on the dark fill that
        // background() picks for it.
        if (l.accent)
            return theme::kWhite;
        return amount ? stripColour(l) : theme::kOnSurface;
    case LineKind::footer:
        return theme::kPrimary;
    }
    // Reached only for a kind the switch does not list; the null value leaves the view's default
    // colour.
    return {};
}

} // namespace

// A full model reset, because any row's kind and span may change; attached views re-read every
// cell and ask each row for its span again.
void StatementLinesModel::setLines(QList<StatementLine> lines) {
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

int StatementLinesModel::spanOf(int row) const {
    // value() gives a default-constructed line for a row outside the list, so a stale row number
    // never indexes past m_lines.
    switch (m_lines.value(row).kind) {
    case LineKind::heading:
    case LineKind::section:
    case LineKind::subheading:
        return 3;
    case LineKind::total:
    case LineKind::strip:
    case LineKind::footer:
        return 2;
    case LineKind::account:
        return 1;
    }
    return 1;
}

int StatementLinesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_lines.size());
}

int StatementLinesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 3;
}

// The span role is answered before any other role and only on column 0, so the view reads one span
// per row; the other columns give a null value for it.
QVariant StatementLinesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    const StatementLine& l = m_lines[index.row()];
    const int column = index.column();
    if (role == StatementTable::kSpanRole)
        return column == 0 ? QVariant(spanOf(index.row())) : QVariant();
    switch (role) {
    case Qt::DisplayRole:
        // Only account lines fill all three columns, with code, name and amount. Any other kind
        // shows its label in column 0. It shows its amount in column 2 only when it spans two
        // columns (total, strip, footer). A heading, section or subheading spans all three columns
        // and shows nothing but its label.
        if (l.kind == LineKind::account)
            return column == 0 ? l.code : column == 1 ? l.label : l.amount;
        if (column == 0)
            return l.label;
        return column == 2 && spanOf(index.row()) == 2 ? l.amount : QVariant();
    case Qt::TextAlignmentRole:
        // Amounts align right and code and label align left, all centred vertically; toInt() hands
        // the combined flags to QVariant as a plain int.
        return (Qt::AlignVCenter | (column == 2 ? Qt::AlignRight : Qt::AlignLeft)).toInt();
    case Qt::ForegroundRole:
        return foreground(l, column);
    case Qt::BackgroundRole:
        return background(l);
    case Qt::FontRole: {
        // Account lines keep the view's default font; every other kind is drawn bold.
        if (l.kind == LineKind::account)
            return {};
        QFont font;
        font.setBold(true);
        return font;
    }
    default:
        return {};
    }
}
