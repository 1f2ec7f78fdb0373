// The program's pictograms, drawn as vector shapes so that any colour and size stay crisp.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPainter>

#include <functional>

enum class Glyph {
    Storefront,
    Refresh,
    Settings,
    TrendUp,
    Wallet,
    PersonBadge,
    Truck,
    PointOfSale,
    ShoppingBag,
    ArrowDown,
    ArrowUp,
    PendingActions,
    InventoryBox,
    People,
    Analytics,
    LongReceipt,
    Power,
    AssignmentReturn,
    Assessment,
    History,
    SettingsApplications,
    FactCheck,
    SettingsSuggest,
    Warning,
    Terminal,
    ChevronRight,
    ChevronLeft,
    ArrowBack,
    ExpandMore,
    ExpandLess,
};

// The glyph in `color`, square, `size` logical pixels (drawn at twice that for sharp screens).
QIcon glyphIcon(Glyph glyph, const QColor& color, int size = 24);
QPixmap glyphPixmap(Glyph glyph, const QColor& color, int size = 24);
// A pixmap of `size` pixels (drawn at twice that for sharp screens) on which `draw` paints in the
// 24-unit square every glyph is drawn in; for screens with pictograms of their own.
QPixmap glyphCanvas(int size, const std::function<void(QPainter&)>& draw);
