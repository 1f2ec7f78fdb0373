// Applies the palette and the stylesheet, whose @names are the colours of theme.h.
#include "presentation/widgets/theme.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QPalette>
#include <QStyleFactory>

// The resources live in a static library: nothing references them, so the linker would drop
// them unless they are initialised by name (which must happen outside any namespace).
static void initResources() {
    Q_INIT_RESOURCE(resources);
}

namespace theme {

// Built once, at the first call. Only colours listed here can be written as @name: kScrim and the
// account group badge and icon colours are not among them.
const QList<NamedColour>& styleSheetColours() {
    static const QList<NamedColour> colours = {
        {"primary", kPrimary},
        {"primaryHover", kPrimaryHover},
        {"primaryPressed", kPrimaryPressed},
        {"onPrimary", kOnPrimary},
        {"primaryContainer", kPrimaryContainer},
        {"onPrimaryContainer", kOnPrimaryContainer},
        {"surface", kSurface},
        {"surfaceContainer", kSurfaceContainer},
        {"onSurface", kOnSurface},
        {"onSurfaceVariant", kOnSurfaceVariant},
        {"outline", kOutline},
        {"outlineVariant", kOutlineVariant},
        {"white", kWhite},
        {"error", kError},
        {"success", kSuccess},
        {"warning", kWarning},
        {"navy", kNavy},
        {"pageBackground", kPageBackground},
        {"cardEdge", kCardEdge},
        {"hoverFill", kHoverFill},
        {"rowHover", kRowHover},
        {"hoverEdge", kHoverEdge},
        {"divider", kDivider},
        {"gridLine", kGridLine},
        {"headerFill", kHeaderFill},
        {"mutedText", kMutedText},
        {"chevron", kChevron},
        {"disabledFill", kDisabledFill},
        {"disabledText", kDisabledText},
        {"filledInput", kFilledInput},
        {"filledInputFocus", kFilledInputFocus},
        {"chipEdge", kChipEdge},
        {"chipHover", kChipHover},
        {"scrollHandle", kScrollHandle},
        {"scrollHandleHover", kScrollHandleHover},
        {"brandText", kBrandText},
        {"brandMuted", kBrandMuted},
        {"onNavyEdge", kOnNavyEdge},
        {"onNavyHover", kOnNavyHover},
        {"onNavyPressed", kOnNavyPressed},
        {"amber", kAmber},
        {"configOrange", kConfigOrange},
        {"danger", kDanger},
        {"dangerFill", kDangerFill},
        {"dangerHover", kDangerHover},
        {"dangerEdge", kDangerEdge},
        {"outOfStockFill", kOutOfStockFill},
        {"warningStrong", kWarningStrong},
        {"warningFill", kWarningFill},
        {"lowStockFill", kLowStockFill},
        {"warningEdge", kWarningEdge},
        {"warningInk", kWarningInk},
        {"accentGreen", kAccentGreen},
        {"accentBlue", kAccentBlue},
        {"accentTeal", kAccentTeal},
        {"accentRed", kAccentRed},
        {"accentDeepRed", kAccentDeepRed},
        {"accentOrange", kAccentOrange},
        {"accentIndigo", kAccentIndigo},
        {"accentBlueGrey", kAccentBlueGrey},
        {"accentPurple", kAccentPurple},
        {"accentBrown", kAccentBrown},
        {"noticeSuccess", kNoticeSuccess},
        {"noticeError", kNoticeError},
        {"noticeWarning", kNoticeWarning},
        {"noticeInfo", kNoticeInfo},
        {"slate", kSlate},
        {"slateHover", kSlateHover},
        {"blueGrey", kBlueGrey},
        {"slateEdge", kSlateEdge},
        {"slateFill", kSlateFill},
        {"slateText", kSlateText},
        {"customerGreen", kCustomerGreen},
        {"supplierOrange", kSupplierOrange},
        {"selectedRow", kSelectedRow},
        {"ledgerGreen", kLedgerGreen},
        {"mappedFill", kMappedFill},
        {"mappedEdge", kMappedEdge},
        {"deepPurple", kDeepPurple},
    };
    return colours;
}

namespace {

// Opaque colours become upper-case #RRGGBB, others rgba() with alpha from 0 to 1 at two places.
// Example: kPrimary gives #0061A4, and kOnNavyEdge, alpha 140, gives rgba(255, 255, 255, 0.55).
QString cssColour(const QColor& c) {
    if (c.alpha() == 255)
        return c.name(QColor::HexRgb).toUpper();
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(QString::number(c.red()), QString::number(c.green()), QString::number(c.blue()),
             QString::number(c.alphaF(), 'f', 2));
}

} // namespace

QString expandColours(const QString& styleSheet) {
    // The map from name to colour text is made once, at the first call.
    static const QHash<QString, QString> byName = [] {
        QHash<QString, QString> map;
        for (const NamedColour& c : styleSheetColours())
            map.insert(QString::fromLatin1(c.name), cssColour(c.colour));
        return map;
    }();
    // A name is a letter and then letters and digits, after an @. Read by hand: a regular
    // expression would be compiled for it at every start.
    const auto isLetter = [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
               (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    };
    const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    const QStringView text(styleSheet);
    QString out;
    out.reserve(styleSheet.size());
    // `at` marks the first character not yet copied to `out`, so the text between replacements is
    // copied in one piece.
    qsizetype at = 0;
    for (qsizetype mark = text.indexOf(QLatin1Char('@')); mark >= 0;
         mark = text.indexOf(QLatin1Char('@'), mark + 1)) {
        // An @ at the very end or before a non-letter, such as "@1", is not a name and stays.
        if (mark + 1 >= text.size() || !isLetter(text.at(mark + 1)))
            continue;
        qsizetype end = mark + 2;
        // The name runs as far as letters and digits go. So @primaryHover is never read as
        // @primary followed by Hover, and @primary2 is unknown and stays as written.
        while (end < text.size() && (isLetter(text.at(end)) || isDigit(text.at(end))))
            ++end;
        const auto found = byName.constFind(text.mid(mark + 1, end - mark - 1).toString());
        if (found == byName.constEnd())
            continue;
        // Example: in "color: @primary;" the @ is at 7 and the name ends at 15. "color: " and
        // #0061A4 are added, and copying resumes at the ";".
        out += text.mid(at, mark - at);
        out += *found;
        at = end;
        // With the loop's + 1, the next search starts at `end`, past the replaced name.
        mark = end - 1;
    }
    // The rest after the last replacement, or the whole text when none was made.
    out += text.mid(at);
    return out;
}

QString styleSheet() {
    // The resources are registered before the file is opened. When it cannot be opened, the empty
    // stylesheet leaves the palette alone to colour the widgets.
    initResources();
    QFile qss(QStringLiteral(":/theme.qss"));
    if (!qss.open(QIODevice::ReadOnly))
        return QString();
    return expandColours(QString::fromUtf8(qss.readAll()));
}

void apply(QApplication& app) {
    // Fusion draws with the palette, so the colours below take effect whatever the platform's own
    // style.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette p;
    p.setColor(QPalette::Window, kSurface);
    p.setColor(QPalette::WindowText, kOnSurface);
    p.setColor(QPalette::Base, kWhite);
    p.setColor(QPalette::AlternateBase, kSurfaceContainer);
    p.setColor(QPalette::Text, kOnSurface);
    p.setColor(QPalette::PlaceholderText, kOnSurfaceVariant);
    p.setColor(QPalette::Button, kSurfaceContainer);
    p.setColor(QPalette::ButtonText, kOnSurface);
    p.setColor(QPalette::Highlight, kPrimary);
    p.setColor(QPalette::HighlightedText, kOnPrimary);
    // Tooltips are inverted: dark fill, light text.
    p.setColor(QPalette::ToolTipBase, kOnSurface);
    p.setColor(QPalette::ToolTipText, kSurface);
    p.setColor(QPalette::Link, kPrimary);
    // Disabled texts of every kind fade to the outline colour.
    p.setColor(QPalette::Disabled, QPalette::Text, kOutline);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, kOutline);
    p.setColor(QPalette::Disabled, QPalette::WindowText, kOutline);
    app.setPalette(p);
    // The stylesheet goes on after the palette; where its rules set a colour, they take over from
    // the palette.
    app.setStyleSheet(styleSheet());
}

} // namespace theme
