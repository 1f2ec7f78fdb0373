// Table measuring and painting: column widths (whole columns widened into the flexible ones), then
// fills, cells and lines over the row boundaries.
#include "documents/pdf/table.h"

#include "documents/pdf/blocks.h"

#include <QPainter>

#include <algorithm>

namespace pdf {

namespace {

// Measures and paints a table. The constructor checks that every row has one cell per column,
// wraps the cells of whole columns, and records each whole column's widest need with that cell's
// padding. columnWidths splits a given width between fixed and flexible columns, widens whole
// columns out of the flexible ones, then caches the head and body row heights for that width.
// Every height and paint method calls it first, so the cached heights always belong to the width
// asked about. Painting goes through paintRowsOf, which stacks the rows top to bottom and then
// draws the lines between rows, the grid and the line under over them.
double horizontal(const QMarginsF& m) {
    return m.left() + m.right();
}

double vertical(const QMarginsF& m) {
    return m.top() + m.bottom();
}

// Tolerance for sums of widths that should meet exactly but may differ by rounding.
constexpr double kSlack = 1e-6;

} // namespace

Table::Table(TableSpec spec) : m_spec(std::move(spec)) {
    if (hasHead())
        checkCells(m_spec.head);
    for (const QList<TableCell>& cells : m_spec.body)
        checkCells(cells);

    // One slot per column; a column that is not whole keeps 0, so widenWholeColumns always finds
    // it short by nothing.
    m_wholeNeeds.assign(m_spec.columns.size(), 0.0);
    m_wholePadding.assign(m_spec.columns.size(), 0.0);
    auto measure = [this](const QList<TableCell>& cells) {
        for (qsizetype c = 0; c < m_spec.columns.size(); ++c) {
            if (m_spec.columns[c].flow != CellFlow::whole)
                continue;
            const double need = cells[c].content->naturalWidth() + horizontal(cells[c].padding);
            // The padding kept is that of the widest cell, so that scaling later subtracts the
            // padding that belongs to that need.
            if (need > m_wholeNeeds[c]) {
                m_wholeNeeds[c] = need;
                m_wholePadding[c] = horizontal(cells[c].padding);
            }
        }
    };
    if (hasHead()) {
        // The head is wrapped before it is measured, so its need is the natural width of the
        // wrapped content.
        keepWhole(m_spec.head);
        measure(m_spec.head);
    }
    for (QList<TableCell>& cells : m_spec.body)
        keepWhole(cells);
    // A streamed body is read once here, and forEachBodyRow checks and wraps each row on the way.
    forEachBodyRow(measure);
}

void Table::checkCells(const QList<TableCell>& cells) const {
    if (cells.size() != m_spec.columns.size())
        throw LayoutError(QStringLiteral("a table row has %1 cells for %2 columns")
                              .arg(QString::number(cells.size()), QString::number(m_spec.columns.size()))
                              .toStdString());
}

void Table::keepWhole(QList<TableCell>& cells) const {
    for (qsizetype c = 0; c < m_spec.columns.size(); ++c)
        if (m_spec.columns[c].flow == CellFlow::whole)
            cells[c].content = whole(std::move(cells[c].content));
}

// Stored rows were checked and wrapped in the constructor; streamed rows are not kept, so each
// pass checks and wraps a copy of every row it is given.
void Table::forEachBodyRow(const TableRowSink& each) const {
    if (!streamsBody()) {
        for (const QList<TableCell>& cells : m_spec.body)
            each(cells);
        return;
    }
    m_spec.streamedBody([&](const QList<TableCell>& given) {
        checkCells(given);
        QList<TableCell> cells = given;
        keepWhole(cells);
        each(cells);
    });
}

// A flexible column takes its widest cell plus padding, and a fixed one the larger of its value
// and its whole need: a fixed 40 pt column whose widest whole cell needs 55 pt counts as 55.
double Table::naturalWidth() const {
    std::vector<double> widest(m_spec.columns.size(), 0.0);
    auto consider = [&](const QList<TableCell>& cells) {
        for (qsizetype c = 0; c < m_spec.columns.size(); ++c)
            if (m_spec.columns[c].flexible)
                widest[c] =
                    std::max(widest[c], cells[c].content->naturalWidth() + horizontal(cells[c].padding));
    };
    if (hasHead())
        consider(m_spec.head);
    forEachBodyRow(consider);
    double total = 0.0;
    for (qsizetype c = 0; c < m_spec.columns.size(); ++c)
        total += m_spec.columns[c].flexible ? widest[c] : std::max(m_spec.columns[c].value, m_wholeNeeds[c]);
    return total;
}

const std::vector<double>& Table::columnWidths(double width) const {
    // Exact comparison: only the very same width reuses the cache, and a measurement that threw
    // left m_measuredWidth at -1, so the next call measures again.
    if (width == m_measuredWidth)
        return m_columnWidths;
    double fixedSum = 0.0, shares = 0.0;
    for (const TableWidth& w : m_spec.columns)
        (w.flexible ? shares : fixedSum) += w.value;
    if (fixedSum > width + 1e-6)
        throw LayoutError(QStringLiteral("a table's fixed columns need %1 pt and it has %2 pt")
                              .arg(QString::number(fixedSum, 'f', 2), QString::number(width, 'f', 2))
                              .toStdString());
    std::vector<double> widths;
    for (const TableWidth& w : m_spec.columns)
        widths.push_back(w.flexible ? (width - fixedSum) * w.value / shares : w.value);
    widenWholeColumns(widths);

    // The widths first: measuring the rows below needs them. A failure leaves nothing measured.
    m_measuredWidth = -1.0;
    m_columnWidths = std::move(widths);
    const double head = hasHead() ? rowHeight(m_spec.head) : 0.0;
    // A streamed body's rows are measured as they come.
    std::vector<double> rows;
    rows.reserve(m_spec.body.size());
    for (const QList<TableCell>& cells : m_spec.body)
        rows.push_back(rowHeight(cells));
    m_headHeight = head;
    m_rowHeights = std::move(rows);
    m_measuredWidth = width;
    return m_columnWidths;
}

void Table::widenWholeColumns(std::vector<double>& widths) const {
    const std::size_t n = widths.size();
    std::vector<double> shortBy(n, 0.0);
    double deficit = 0.0;
    for (std::size_t c = 0; c < n; ++c) {
        // How far each column falls below the widest cell it must keep whole; the deficit is their
        // sum.
        shortBy[c] = std::max(0.0, m_wholeNeeds[c] - widths[c]);
        deficit += shortBy[c];
    }
    if (deficit <= kSlack)
        return;

    // What each flexible column can spare: a whole one what it has beyond its widest cell, a
    // wrapping one what it has beyond its widest word, so that it still breaks only between
    // words. A description squeezed into pieces of words reads worse than a figure drawn a
    // little smaller.
    std::vector<double> floors = m_wholeNeeds;
    auto consider = [&](const QList<TableCell>& cells) {
        for (std::size_t c = 0; c < n; ++c) {
            const TableWidth& column = m_spec.columns[qsizetype(c)];
            if (column.flexible && column.flow == CellFlow::wrap) {
                const TableCell& cell = cells[qsizetype(c)];
                floors[c] = std::max(floors[c], cell.content->narrowestWidth() + horizontal(cell.padding));
            }
        }
    };
    if (hasHead())
        consider(m_spec.head);
    forEachBodyRow(consider);
    std::vector<double> spare(n, 0.0);
    double spareSum = 0.0;
    for (std::size_t c = 0; c < n; ++c) {
        if (!m_spec.columns[qsizetype(c)].flexible)
            continue;
        // A flexible whole column's floor is its own need, so it never gives away width its widest
        // cell needs.
        spare[c] = std::max(0.0, widths[c] - floors[c]);
        spareSum += spare[c];
    }
    if (spareSum <= kSlack)
        return;
    // Each gives in proportion to what it can spare.
    const double given = std::min(deficit, spareSum);
    // With a 30 pt deficit and spares of 20 and 40, the 30 given comes as 10 and 20.
    for (std::size_t c = 0; c < n; ++c)
        widths[c] -= spare[c] * given / spareSum;
    // Enough was given: each short column gets exactly what it lacked.
    if (given >= deficit - kSlack) {
        for (std::size_t c = 0; c < n; ++c)
            widths[c] += shortBy[c];
        return;
    }
    // Not enough: the short columns share their widths and what was given so that the widest
    // text of each is drawn at the same scale, and all shrink alike. A column whose own width
    // is already more than that keeps it and leaves the share to the others.
    std::vector<bool> sharing(n, false);
    for (std::size_t c = 0; c < n; ++c)
        sharing[c] = shortBy[c] > 0.0;
    for (bool settled = false; !settled;) {
        // Room is the width the sharing columns have for text plus what was given, set against
        // their widest texts. Example: widths 50 and 30, padding 4 each, needs 80 and 60, 20
        // given: room 92, texts 132, scale about 0.697, widths about 56.97 and 43.03, which add up
        // to 100 = 50 + 30 + 20.
        double room = given, texts = 0.0;
        for (std::size_t c = 0; c < n; ++c) {
            if (sharing[c]) {
                room += widths[c] - m_wholePadding[c];
                texts += m_wholeNeeds[c] - m_wholePadding[c];
            }
        }
        // Nothing left sharing, or no text to scale: the widths stay as they are.
        if (texts <= 0.0)
            return;
        const double scale = room / texts;
        auto scaled = [&](std::size_t c) {
            return m_wholePadding[c] + (m_wholeNeeds[c] - m_wholePadding[c]) * scale;
        };
        settled = true;
        for (std::size_t c = 0; c < n; ++c) {
            // A column whose scaled width would fall below its current width leaves the share and
            // keeps its width, and the pass repeats with the rest. Each repeat drops at least one
            // column, so the loop ends.
            if (sharing[c] && scaled(c) < widths[c]) {
                sharing[c] = false;
                settled = false;
            }
        }
        if (settled) {
            for (std::size_t c = 0; c < n; ++c)
                if (sharing[c])
                    widths[c] = scaled(c);
        }
    }
}

double Table::rowHeight(const QList<TableCell>& cells) const {
    double height = 0.0;
    for (qsizetype c = 0; c < cells.size(); ++c) {
        const TableCell& cell = cells[c];
        // Clamped at 0 so that padding wider than its column never asks for a negative width.
        const double inner = std::max(0.0, m_columnWidths[c] - horizontal(cell.padding));
        height = std::max(height, cell.content->heightFor(inner) + vertical(cell.padding));
    }
    return height;
}

double Table::headHeight(double width) const {
    columnWidths(width);
    return m_headHeight;
}

double Table::bodyRowHeight(qsizetype row, double width) const {
    columnWidths(width);
    return m_rowHeights[row];
}

double Table::partHeight(double width, qsizetype from, qsizetype to, bool withHead) const {
    columnWidths(width);
    // The line under the part is counted in every part's height, because paintRowsOf draws it
    // below the last row.
    double height = (withHead ? m_headHeight : 0.0) + lineUnderThickness();
    for (qsizetype r = from; r < to; ++r)
        height += m_rowHeights[r];
    return height;
}

double Table::rowHeightIn(const QList<TableCell>& cells, double width) const {
    columnWidths(width);
    return rowHeight(cells);
}

double Table::rowsHeight(double width, const TableRows& rows) const {
    columnWidths(width);
    double height = (rows.withHead ? m_headHeight : 0.0) + lineUnderThickness();
    for (double h : rows.heights)
        height += h;
    return height;
}

double Table::heightFor(double width) const {
    if (!streamsBody())
        return partHeight(width, 0, bodyRows(), hasHead());
    // A streamed body is read in full to add up its rows' heights.
    columnWidths(width);
    double height = (hasHead() ? m_headHeight : 0.0) + lineUnderThickness();
    forEachBodyRow([&](const QList<TableCell>& cells) { height += rowHeight(cells); });
    return height;
}

void Table::paint(QPainter& painter, const QPointF& at, double width) const {
    if (!streamsBody()) {
        paintPart(painter, at, width, 0, bodyRows(), hasHead());
        return;
    }
    paintRowsOf(painter, at, width, hasHead(), [&](const RowVisit& visit) {
        // Rows are numbered from the first body row, so the body fills alternate as they do for a
        // stored body.
        qsizetype index = 0;
        forEachBodyRow([&](const QList<TableCell>& cells) { visit(cells, rowHeight(cells), index++); });
    });
}

void Table::paintRow(QPainter& painter, const QList<TableCell>& cells, const QPointF& at, double width,
                     double height, const QColor& fill) const {
    if (fill.isValid())
        painter.fillRect(QRectF(at, QSizeF(width, height)), fill);
    double x = at.x();
    for (qsizetype c = 0; c < cells.size(); ++c) {
        const TableCell& cell = cells[c];
        const double inner = std::max(0.0, m_columnWidths[c] - horizontal(cell.padding));
        // Left-aligned content takes the whole cell; other content only its natural width (the
        // whole cell when it wraps), placed to the right or the centre.
        const double w = cell.align == Align::left ? inner : std::min(inner, cell.content->naturalWidth());
        double left = x + cell.padding.left();
        if (cell.align == Align::right)
            left += inner - w;
        else if (cell.align == Align::center)
            left += (inner - w) / 2;
        cell.content->paint(painter, QPointF(left, at.y() + cell.padding.top()), w);
        x += m_columnWidths[c];
    }
}

void Table::paintPart(QPainter& painter, const QPointF& at, double width, qsizetype from, qsizetype to,
                      bool withHead) const {
    paintRowsOf(painter, at, width, withHead, [&](const RowVisit& visit) {
        // The row's own index picks its fill, so the alternation carries on across a table split
        // over pages.
        for (qsizetype r = from; r < to; ++r)
            visit(m_spec.body[r], m_rowHeights[r], r);
    });
}

void Table::paintRows(QPainter& painter, const QPointF& at, double width, const TableRows& rows) const {
    paintRowsOf(painter, at, width, rows.withHead, [&](const RowVisit& visit) {
        for (std::size_t i = 0; i < rows.cells.size(); ++i)
            visit(rows.cells[i], rows.heights[i], rows.first + qsizetype(i));
    });
}

void Table::paintRowsOf(QPainter& painter, const QPointF& at, double width, bool withHead,
                        const std::function<void(const RowVisit&)>& rows) const {
    columnWidths(width);
    std::vector<double> boundaries; // y of each boundary between two painted rows
    double y = at.y();
    auto next = [&](const QList<TableCell>& cells, double height, const QColor& fill) {
        // A boundary is recorded only above a row that has one painted above it, so the top edge
        // is not drawn as a line between rows.
        if (y > at.y())
            boundaries.push_back(y);
        paintRow(painter, cells, QPointF(at.x(), y), width, height, fill);
        y += height;
    };
    if (withHead)
        next(m_spec.head, m_headHeight, m_spec.headFill);
    rows([&](const QList<TableCell>& cells, double height, qsizetype index) {
        const QColor fill =
            m_spec.bodyFills.isEmpty() ? QColor() : m_spec.bodyFills[index % m_spec.bodyFills.size()];
        next(cells, height, fill);
    });
    if (m_spec.lineBetween) {
        const TableLine& l = *m_spec.lineBetween;
        for (double b : boundaries)
            painter.fillRect(QRectF(at.x(), b - l.thickness / 2, width, l.thickness), l.color);
    }
    if (m_spec.grid)
        paintGrid(painter, *m_spec.grid, QRectF(at.x(), at.y(), width, y - at.y()), boundaries);
    // The line under lies below the last row, in the thickness that partHeight and rowsHeight add.
    if (m_spec.lineUnder)
        painter.fillRect(QRectF(at.x(), y, width, m_spec.lineUnder->thickness), m_spec.lineUnder->color);
}

void Table::paintGrid(QPainter& painter, const TableLine& line, const QRectF& part,
                      const std::vector<double>& boundaries) const {
    // Each line is a thin fill centred on its edge, inside the part at the outer edges so that
    // nothing paints beyond the table's width.
    const double t = line.thickness;
    auto across = [&](double y) { painter.fillRect(QRectF(part.left(), y, part.width(), t), line.color); };
    auto down = [&](double x) { painter.fillRect(QRectF(x, part.top(), t, part.height()), line.color); };
    across(part.top());
    for (double b : boundaries)
        across(b - t / 2);
    // The bottom edge is drawn inside the part, ending at its bottom.
    across(part.bottom() - t);
    down(part.left());
    double x = part.left();
    // One inner line per gap between columns: three columns get two lines, at the edges between
    // them.
    for (std::size_t c = 0; c + 1 < m_columnWidths.size(); ++c) {
        x += m_columnWidths[c];
        down(x - t / 2);
    }
    down(part.right() - t);
}

// A table as a page piece; paginating recognises it as a Table and splits it between rows.
Node table(TableSpec spec) {
    return std::make_shared<Table>(std::move(spec));
}

} // namespace pdf
