// The program's pictograms, drawn as vector shapes so that any colour and size stay crisp.
#pragma once

#include <QColor>
#include <QIcon>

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
