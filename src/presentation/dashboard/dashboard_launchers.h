// What the dashboard launches: its cards and chips with their texts, pictures and colours, and
// for each the screen it opens (`makeScreen<TheScreen>` in dashboard_launcher_table.cpp).
#pragma once

#include "presentation/widgets/glyphs.h"

#include <QColor>
#include <QList>
#include <QString>

class QWidget;

namespace dashboard {

// Builds a module screen as a full page.
using ScreenFactory = QWidget* (*)();

template <class Screen> QWidget* makeScreen() {
    return new Screen;
}

struct LauncherCardSpec {
    QString title;
    QString subtitle;
    Glyph glyph;
    QColor color;
    ScreenFactory open;
};

// The tax desk's chip as the table names it; the dashboard names it after the company's tax.
inline const QString kTaxDeskChip = QStringLiteral("GSTR-1 / GSTR-3B");

struct LauncherChipSpec {
    QString label;
    Glyph glyph;
    ScreenFactory open;
};

inline constexpr int kLauncherColumns = 3;

// The twelve cards, row by row, three to a row.
const QList<LauncherCardSpec>& launcherCards();
// The chips that open a screen, in order; the exit chip stands before them.
const QList<LauncherChipSpec>& launcherChips();
// The configuration screen, opened by the title bar's "CONFIG" and the "Configuration" chip.
ScreenFactory configurationScreen();

} // namespace dashboard
