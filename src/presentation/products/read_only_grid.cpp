// The product master's table setup.
#include "presentation/products/read_only_grid.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace {

// Gives the stretching column what the viewport leaves after the fixed columns, or its least
// width when that is more.
class StretchKeeper final : public QObject {
public:
    StretchKeeper(QTableView* grid, int stretch, int least)
        : QObject(grid), m_grid(grid), m_stretch(stretch), m_least(least) {
        grid->viewport()->installEventFilter(this);
    }

    void fit() {
        const QHeaderView* header = m_grid->horizontalHeader();
        int others = 0;
        for (int c = 0; c < header->count(); ++c)
            if (c != m_stretch)
                others += header->sectionSize(c);
        m_grid->horizontalHeader()->resizeSection(m_stretch,
                                                  qMax(m_least, m_grid->viewport()->width() - others));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            fit();
        return QObject::eventFilter(watched, event);
    }

private:
    QTableView* m_grid;
    int m_stretch;
    int m_least;
};

} // namespace

void setUpReadOnlyGrid(QTableView* grid, int rowHeight, const QList<int>& widths, int stretch) {
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setShowGrid(false);
    grid->setWordWrap(false);
    grid->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    grid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    grid->verticalHeader()->hide();
    // Fixed heights and widths: many thousand rows lay out as fast as a few.
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    QHeaderView* header = grid->horizontalHeader();
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    // A column is never narrower than its head; the stretching one gives way down to its head on
    // a narrow window rather than push the others out of sight.
    for (int c = 0; c < widths.size(); ++c)
        header->resizeSection(c, qMax(widths.at(c), header->sectionSizeHint(c)));
    (new StretchKeeper(grid, stretch, header->sectionSizeHint(stretch)))->fit();
}
