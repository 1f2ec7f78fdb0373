// Column heads of several words on more than one line: a table with many columns on a small
// window keeps every head whole by giving it further lines instead of cutting it.
#pragma once

class QTableView;

// The view's horizontal header reads the view's model through a proxy that lays each head of
// more than one word on at most `lines` lines, broken where the widest line comes out narrowest.
// Call it after the view has its model.
void wrapColumnHeads(QTableView* view, int lines = 2);
