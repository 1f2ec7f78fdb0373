// How the product master sets up its tables: read only, no selection, no keyboard focus, rows of
// one fixed height and columns of fixed widths but one that takes the rest, never less than its
// least width (a narrow window scrolls the table sideways instead of crushing the names).
#pragma once

#include <QList>

class QTableView;

// `widths` in column order; at `stretch` its least width.
void setUpReadOnlyGrid(QTableView* grid, int rowHeight, const QList<int>& widths, int stretch);
