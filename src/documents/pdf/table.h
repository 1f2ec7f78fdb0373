// Tables: columns of fixed or flexible width whose cells wrap or keep whole, padded and aligned
// cells, row fills, lines under the table and between rows, and a head row. A page flow splits a
// table between its rows and repeats the head row on each page, or prints it once, as asked.
#pragma once

#include "documents/pdf/element.h"

#include <QList>
#include <QMarginsF>
#include <QRectF>

#include <functional>
#include <optional>
#include <vector>

namespace pdf {

// How a column's cells take their content. Descriptions (names, narrations, addresses) wrap over
// as many lines as the width asks. Figures, dates and document numbers keep whole, on one line:
// such a column widens to its widest cell (its head included) with room the flexible columns can
// spare (a description down to its widest word); only what still does not fit is drawn smaller.
enum class CellFlow { wrap, whole };

struct TableWidth {
    double value = 1.0; // fixed: the width in points; flexible: the share of what is left
    bool flexible = false;
    CellFlow flow = CellFlow::wrap;
    static TableWidth fixed(double width, CellFlow flow = CellFlow::wrap) { return {width, false, flow}; }
    static TableWidth flex(double share = 1.0, CellFlow flow = CellFlow::wrap) { return {share, true, flow}; }
    // A column kept whole and only as wide as its widest cell.
    static TableWidth content() { return {0.0, false, CellFlow::whole}; }
};

struct TableCell {
    Node content;
    QMarginsF padding;
    Align align = Align::left; // where content narrower than the cell sits
};

struct TableLine {
    double thickness = 0.5;
    QColor color = Qt::black;
};

// Takes the body rows one by one, in order.
using TableRowSink = std::function<void(const QList<TableCell>& cells)>;
// Hands every body row in order to the sink, afresh on each call: a table too long to hold whole
// makes its rows as they are laid out and lets each go once its page is written.
using TableRowSource = std::function<void(const TableRowSink& sink)>;

struct TableSpec {
    QList<TableWidth> columns;
    QList<TableCell> head; // empty: no head row
    QList<QList<TableCell>> body;
    // When set, the body rows come from here instead of `body`: read once to measure the columns,
    // once more to lay the rows out (and once more to find the words' widths, when the whole
    // columns need room from the wrapping ones).
    TableRowSource streamedBody;
    QColor headFill;                      // invalid: none
    QList<QColor> bodyFills;              // taken in turn, row by row; an invalid colour fills nothing
    std::optional<TableLine> lineUnder;   // under the table; a split table has one under each part
    std::optional<TableLine> lineBetween; // between consecutive rows
    std::optional<TableLine> grid;        // every cell's border: around each part, between columns and rows
    bool repeatHead = true;               // on every page the table spans, or on its first only
};

// Consecutive body rows of a streamed table measured in one width: what lands on a page.
struct TableRows {
    qsizetype first = 0; // the index of the first, for the row fills
    bool withHead = false;
    std::vector<QList<TableCell>> cells;
    std::vector<double> heights;
};

class Table final : public Element {
public:
    explicit Table(TableSpec spec);

    double naturalWidth() const override;
    double heightFor(double width) const override;
    void paint(QPainter& painter, const QPointF& at, double width) const override;

    // What a page flow splits by.
    bool streamsBody() const { return bool(m_spec.streamedBody); }
    // The body rows in order, as a page flow lays them out (those of a streamed body made afresh).
    void forEachBodyRow(const TableRowSink& each) const;
    double rowHeightIn(const QList<TableCell>& cells, double width) const;
    // Height and painting of some rows of a streamed body, measured in `width`.
    double rowsHeight(double width, const TableRows& rows) const;
    void paintRows(QPainter& painter, const QPointF& at, double width, const TableRows& rows) const;
    qsizetype bodyRows() const { return m_spec.body.size(); }
    bool hasHead() const { return !m_spec.head.isEmpty(); }
    bool repeatsHead() const { return m_spec.repeatHead; }
    double headHeight(double width) const;
    double bodyRowHeight(qsizetype row, double width) const;
    double lineUnderThickness() const { return m_spec.lineUnder ? m_spec.lineUnder->thickness : 0.0; }
    // Height and painting of body rows [from, to), with or without the head row above them.
    double partHeight(double width, qsizetype from, qsizetype to, bool withHead) const;
    void paintPart(QPainter& painter, const QPointF& at, double width, qsizetype from, qsizetype to,
                   bool withHead) const;

private:
    const std::vector<double>& columnWidths(double width) const;
    // Widens the whole columns of `widths` towards their widest cells with room the flexible
    // columns can spare.
    void widenWholeColumns(std::vector<double>& widths) const;
    // The cells of a whole column kept on one line.
    void keepWhole(QList<TableCell>& cells) const;
    void checkCells(const QList<TableCell>& cells) const;
    double rowHeight(const QList<TableCell>& cells) const;
    // Paints the head row (when asked) and the rows `each` visits with their heights and indexes.
    using RowVisit = std::function<void(const QList<TableCell>&, double height, qsizetype index)>;
    void paintRowsOf(QPainter& painter, const QPointF& at, double width, bool withHead,
                     const std::function<void(const RowVisit&)>& rows) const;
    void paintRow(QPainter& painter, const QList<TableCell>& cells, const QPointF& at, double width,
                  double height, const QColor& fill) const;
    void paintGrid(QPainter& painter, const TableLine& line, const QRectF& part,
                   const std::vector<double>& boundaries) const;

    TableSpec m_spec;
    // By column: a whole column's widest cell with its padding, and that padding; else 0.
    std::vector<double> m_wholeNeeds;
    std::vector<double> m_wholePadding;
    // Measuring and painting in the same width reuse one pass over the rows.
    mutable double m_measuredWidth = -1.0;
    mutable std::vector<double> m_columnWidths;
    mutable double m_headHeight = 0.0;
    mutable std::vector<double> m_rowHeights;
};

Node table(TableSpec spec);

} // namespace pdf
