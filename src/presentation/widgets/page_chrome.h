// The page kit's chrome, which every screen area lays its content in: the look of the kit's own
// controls, the page header with its orange way back to the dashboard, and the loading page.
#pragma once

#include <QString>

class PageHeader;
class QLabel;
class QStackedWidget;
class QWidget;

// The kit's stylesheet for a page and its dialogs (which are windows of their own), its colours
// those of theme.h.
QString ledgerStyleSheet();

// The header: the orange "Dashboard" button that closes the page, "Dashboard ›" and the title.
PageHeader* ledgerPageHeader(const QString& title);

// Lays `screen` out as the header over a body that shows either a spinner (while the screen's
// list is not loaded) or `content`; yields the body, on the spinner. `name` prefixes the names.
QStackedWidget* layOutLedgerPage(QWidget* screen, PageHeader* header, QWidget* content, const QString& name);
// The body's two pages.
inline constexpr int kSpinnerPage = 0;
inline constexpr int kContentPage = 1;

// A label for stored or typed text, which is never read as markup.
QLabel* ledgerLabel(const QString& name, const QString& text);
