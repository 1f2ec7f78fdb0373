// The product master's table setup.
#include "presentation/products/read_only_grid.h"

#include "presentation/widgets/column_fit.h"

#include <QHeaderView>
#include <QTableView>

void setUpReadOnlyGrid(QTableView* grid, int rowHeight, int describing) {
    // No focus, no selection and no edit triggers make the view display only. Any row action must
    // come through a delegate or key handler that the caller installs.
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setShowGrid(false);
    grid->setWordWrap(false);
    grid->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // With the horizontal bar always off, the widths that ColumnFit sets below have to fit inside
    // the view's width.
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->verticalHeader()->hide();
    // Fixed heights: many thousand rows lay out as fast as a few.
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    grid->horizontalHeader()->setHighlightSections(false);
    (new ColumnFit(grid, describing))->claimLeastWidth(kLeastDescribingCharacters);
}
