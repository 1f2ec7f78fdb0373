// How the product master sets up its tables: read only, no selection, no keyboard focus, rows of
// one fixed height and columns of fixed widths but one that takes the rest.
#pragma once

#include <QList>

class QTableView;

// `widths` in column order; the column `stretch` takes what the others leave (its width is unused).
void setUpReadOnlyGrid(QTableView* grid, int rowHeight, const QList<int>& widths, int stretch);
