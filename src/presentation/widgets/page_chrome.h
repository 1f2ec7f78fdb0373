// The page kit's chrome, which every screen area lays its content in: the look of the kit's own
// controls, the page header with its orange way back to the dashboard, and the loading page.
#pragma once

#include <QString>

class PageHeader;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QWidget;

// The kit's stylesheet for a page and its dialogs (which are windows of their own), its colours
// those of theme.h.
QString pageStyleSheet();
// The kit's stylesheet followed by an area's own `rules` (theme.h's colour names, @name, expanded).
QString pageStyleSheetWith(const QString& rules);

// A page that draws its own navy top bar, `name` + "TopBar", rather than the header: the bar's
// rules (light bold texts, the orange way back) to put first in the bar's own stylesheet.
QString topBarStyleSheet(const QString& name);
// Lays the way back into `row` of such a bar: the orange "Dashboard" button, `name` +
// "BackButton", which the page connects, then the trail "Dashboard  ›  " + `crumb`, `name` + "Trail".
QPushButton* addWayBack(QHBoxLayout* row, const QString& name, const QString& crumb);

// The header: the orange "Dashboard" button that closes the page, "Dashboard ›" and the title.
PageHeader* dashboardPageHeader(const QString& title);

// Lays `screen` out as the header over a body that shows either a spinner (while the screen's
// list is not loaded) or `content`; yields the body, on the spinner. `name` prefixes the names.
QStackedWidget* layOutPage(QWidget* screen, PageHeader* header, QWidget* content, const QString& name);
// The body's two pages.
inline constexpr int kSpinnerPage = 0;
inline constexpr int kContentPage = 1;

// The content of a page of two panes side by side, named `name`: `left` takes `leftShare` parts of
// the width to `right`'s `rightShare`.
QWidget* sideBySidePanes(const QString& name, QWidget* left, int leftShare, QWidget* right, int rightShare);

// A label for stored or typed text, which is never read as markup.
QLabel* plainTextLabel(const QString& name, const QString& text, QWidget* parent = nullptr);
// Such a label as a note in muted italics: a prompt, or what an empty list says.
QLabel* noteLabel(const QString& name, const QString& text);

// A heading over a section of a page or a form, in plain text.
QLabel* sectionHeading(const QString& text, QWidget* parent = nullptr);
// Two fields or cards side by side, each half of the row, `spacing` apart.
QHBoxLayout* halves(QWidget* left, QWidget* right, int spacing);

// A small bold caption over a part of a pane or a form.
QLabel* captionLabel(const QString& name, const QString& text);

// Shows `edit` as a page's filled entry (a search, a note): no edge until it has the focus.
void showAsFilledEntry(QLineEdit* edit);

// A pane of a page: the white card with the slate edge that a page lays its parts on.
QFrame* pagePane(const QString& name);
// Shows `frame` (a pane class of its own) as such a pane.
void showAsPane(QFrame* frame);
