// Column heads of several words on more than one line: a table with many columns on a small
// window keeps every head whole by giving it further lines instead of cutting it.
#pragma once

#include <QHeaderView>

class QIdentityProxyModel;
class QTableView;

// A horizontal header that lays each head of more than one word on at most `lines` lines, broken
// where the widest line comes out narrowest. It reads whatever model its view is given, also one
// set after the header was made.
class WrappedHeads : public QHeaderView {
    Q_OBJECT
public:
    explicit WrappedHeads(int lines, QWidget* parent = nullptr);

    int lines() const { return m_lines; }
    void setModel(QAbstractItemModel* model) override;
    // The header keeps the selection of its own model, which is the heads' proxy, not the view's.
    void setSelectionModel(QItemSelectionModel* selectionModel) override;

private:
    int m_lines;
    QIdentityProxyModel* m_heads;
};

// Gives `view` a header of wrapped heads in place of its own, carrying over what the old header
// was set to (resize modes, alignment, visibility, highlighting).
void wrapColumnHeads(QTableView* view, int lines = 2);
