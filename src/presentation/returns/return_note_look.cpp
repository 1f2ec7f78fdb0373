// The return screens' look. The briefcase, their own pictogram, is drawn on the shared glyph
// canvas, in its 24-unit square, like the page kit's.
#include "presentation/returns/return_note_look.h"

#include "presentation/widgets/glyphs.h"
#include "presentation/widgets/page_chrome.h"
#include "presentation/widgets/page_glyphs.h"
#include "presentation/widgets/theme.h"

namespace {

// A supplier's briefcase.
QPixmap briefcasePixmap(const QColor& color, int size) {
    // Draws in the canvas's 24-unit square. The handle is stroked with a 2-unit pen and no fill.
    // The body is a filled rounded rectangle from y 7 to y 21. A thin white band across it at y
    // 12.5 is the case's seam.
    return glyphCanvas(size, [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(color, 2));
        p.setBrush(Qt::NoBrush);
        // The handle's rectangle ends at y 7.5, and the pen's half-width takes its stroke to y
        // 8.5. The body starts at y 7, so the two overlap and the handle meets the case with no
        // gap.
        p.drawRoundedRect(QRectF(8.5, 3.5, 7, 4), 1, 1);
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawRoundedRect(QRectF(2, 7, 20, 14), 2, 2);
        // The band is painted after the body, over it, and stays white whatever colour is passed.
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2, 12.5, 20, 1.2));
    });
}

} // namespace

// Function-local statics are built once, on the first call, so the returned references stay valid
// for the program's life. The debit look is deep purple with a briefcase; the credit look is teal
// throughout with a person.
const ReturnNoteLook& lookOf(returns::NoteKind kind) {
    static const ReturnNoteLook debit{theme::kDeepPurple, theme::kAccentPurple, theme::kDeepPurple, false,
                                      QStringLiteral("@deepPurple")};
    static const ReturnNoteLook credit{theme::kAccentTeal, theme::kAccentTeal, theme::kAccentTeal, true,
                                       QStringLiteral("@accentTeal")};
    // Any kind other than Debit gets the credit look.
    return kind == returns::NoteKind::Debit ? debit : credit;
}

QPixmap accountPixmap(returns::NoteKind kind, const QString& accountType, const QColor& color, int size) {
    // Upper-cased and trimmed, so " bank " matches. The test is a substring test, so "CASH AT
    // BANK" matches too. Bank is tested before cash, so that type gets the bank icon.
    const QString type = accountType.toUpper().trimmed();
    if (type.contains(QStringLiteral("BANK")))
        return pageGlyphPixmap(PageGlyph::Bank, color, size);
    if (type.contains(QStringLiteral("CASH")))
        return pageGlyphPixmap(PageGlyph::Payments, color, size);
    return lookOf(kind).partyIsPerson ? pageGlyphPixmap(PageGlyph::Person, color, size)
                                      : briefcasePixmap(color, size);
}

// The same tests in the same order as accountPixmap, so an entry's badge colour and icon always
// agree. For example, "cash at bank" gives blue and the bank icon.
QColor accountBadgeColour(returns::NoteKind kind, const QString& accountType) {
    const QString type = accountType.toUpper().trimmed();
    if (type.contains(QStringLiteral("BANK")))
        return theme::kAccentBlue;
    if (type.contains(QStringLiteral("CASH")))
        return theme::kAmber;
    return lookOf(kind).partyBadge;
}

namespace {

// Words after @ are colour tokens. Only "@accent;" is swapped here, by returnNoteStyleSheet; every
// other token is passed on to pageStyleSheetWith as it stands.
const char* const kStyleSheet = R"(
QWidget[returnScreen="true"] { background: @pageBackground; }
QWidget#returnContent { background: transparent; }
QLabel[returnCaption="true"] { color: @blueGrey; font-size: 9pt; font-weight: 700; }
QLineEdit#returnSearch {
    background: @slateFill; border: 1px solid transparent; border-radius: 8px; padding: 8px 10px;
}
QLineEdit#returnNotes { background: @white; border: 1px solid @slateEdge; border-radius: 8px; padding: 8px 10px; }
QLineEdit#returnSearch:focus, QLineEdit#returnNotes:focus { border: 1px solid @accent; }
QLineEdit#returnSearch:disabled, QLineEdit#returnNotes:disabled { color: @blueGrey; background: @disabledFill; }
QListView[returnList="true"] { background: transparent; border: none; }
QFrame#returnEntityStrip { background: @slateFill; border: 1px solid @slateEdge; border-radius: 8px; }
QLabel#returnEntity, QLabel#returnMode { color: @slateText; font-weight: 700; }
QFrame#returnTableHead { background: @headerFill; border: none; border-radius: 6px; }
QLabel[returnHead="true"] { color: @slateText; font-size: 8.5pt; font-weight: 700; }
QFrame#returnTotalsBar { background: @navy; border: none; border-radius: 12px; }
QLabel[totalCaption="true"] { color: @brandMuted; font-size: 8pt; font-weight: 700; }
QLabel[totalValue="true"] { color: @white; font-size: 12pt; font-weight: 700; }
QLabel#returnTaxPool { color: @amber; }
QLabel#returnGrandTotal { font-size: 16pt; }
QFrame[totalDivider="true"] { background: @onNavyEdge; border: none; }
QPushButton#returnPostButton { background: @accent; border-radius: 10px; padding: 10px 14px; font-weight: 700; }
QPushButton#returnPostButton:disabled { background: @disabledFill; color: @disabledText; }
QPushButton#returnPrintButton { background: @accentBlueGrey; border-radius: 10px; padding: 10px 12px; font-weight: 700; }
QPushButton#returnNewButton { background: @accentBlue; border-radius: 10px; padding: 10px 12px; font-weight: 700; }
)";

} // namespace

QFont scaledFont(const QFont& base, qreal factor, bool bold) {
    // Works on a copy, so `base` is left as it was. For example, factor 1.25 on a 10 pt base gives
    // 12.5 pt.
    QFont f = base;
    f.setPointSizeF(base.pointSizeF() * factor);
    f.setBold(bold);
    return f;
}

QString returnNoteStyleSheet(returns::NoteKind kind) {
    QString sheet = QString::fromUtf8(kStyleSheet);
    // The semicolon is part of the match so that longer tokens are left alone. "background:
    // @accent;" becomes "background: @deepPurple;" for a debit note, while "@accentBlue;" and
    // "@accentBlueGrey;" do not match, because the text after "@accent" is not a semicolon.
    sheet.replace(QStringLiteral("@accent;"), lookOf(kind).accentName + QStringLiteral(";"));
    return pageStyleSheetWith(sheet);
}
