// The product master's table setup.
#include "presentation/products/read_only_grid.h"

#include <QHeaderView>
#include <QTableView>

void setUpReadOnlyGrid(QTableView* grid, int rowHeight, const QList<int>& widths, int stretch) {
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setShowGrid(false);
    grid->setWordWrap(false);
    grid->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    grid->verticalHeader()->hide();
    // Fixed heights and widths: many thousand rows lay out as fast as a few.
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    QHeaderView* header = grid->horizontalHeader();
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    for (int c = 0; c < widths.size(); ++c)
        if (c != stretch)
            header->resizeSection(c, widths.at(c));
    header->setSectionResizeMode(stretch, QHeaderView::Stretch);
}
