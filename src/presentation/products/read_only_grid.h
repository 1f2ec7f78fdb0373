// How the product master sets up its tables: read only, no selection, no keyboard focus, rows of
// one fixed height, every column as wide as its head and cells ask but the description, which takes
// the rest and gives way first, never below a readable start; a narrow window narrows the pane
// beside the table rather than cut a figure or scroll the table sideways.
#pragma once

class QTableView;

// `describing` is the description's column.
void setUpReadOnlyGrid(QTableView* grid, int rowHeight, int describing);
