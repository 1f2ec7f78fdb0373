// The quotation desk's own look and the parts its panes share: the stylesheet, the lists' set-up,
// the tagged labels the stylesheet picks out and the left panes' frame.
#pragma once

#include <QString>

class QFrame;
class QLabel;
class QTableView;
class QVBoxLayout;
class QWidget;

// The desk's stylesheet over the page kit's, its colours those of theme.h.
QString quotationStyleSheet();

// A list of the desk, named `name`: no heads, no grid, no editing or selection, rows `rowHeight`
// high, texts cut at the right.
void setUpQuoteList(QTableView* view, const QString& name, int rowHeight);

// A plain-text label named `name` that carries `property` for the stylesheet.
QLabel* quoteLabel(const QString& text, const char* property, const QString& name = {});

// Shows `pane` as one of the desk's left panes named `name`, headed `heading`; yields its column.
QVBoxLayout* layOutHeadedPane(QFrame* pane, const QString& name, const QString& heading);

// `list` over `note` (what the empty list says), each taking the room when it is the one shown.
QWidget* listOverNote(QTableView* list, QLabel* note);
