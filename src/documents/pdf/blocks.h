// The pieces that arrange other pieces, and the plain marks: gaps, rules and lines, boxes,
// columns and rows, and the flexible space of a page flow.
#pragma once

#include "documents/pdf/element.h"

#include <QList>
#include <QMarginsF>

namespace pdf {

// Empty space `height` tall (and `width` wide, for a row).
Node gap(double height, double width = 0.0);

// A horizontal line across the whole width it is given.
Node rule(double thickness, const QColor& color);
// A horizontal line of a fixed length.
Node line(double length, double thickness, const QColor& color);

struct BoxStyle {
    double border = 0.0; // its thickness; 0: no border
    QColor borderColor = Qt::black;
    double radius = 0.0; // of the corners
    QMarginsF padding;   // between the border and the content
    QColor fill;         // invalid: none
};
Node box(Node content, const BoxStyle& style);

// `content` as it lays out at its natural width, never wrapped: given less room it is drawn
// smaller, in proportion, so that a figure, a date or a number always reads on one line.
Node whole(Node content);

struct ColumnOptions {
    double gap = 0.0; // between consecutive children
    CrossAlign align = CrossAlign::stretch;
};
// Children top to bottom.
Node column(QList<Node> children, const ColumnOptions& options = {});

// A child of a row and how wide it is: its natural width (narrowed, and wrapped, only when the
// row has no room for it), a fixed width, or a share of what the others leave, never less than
// `minWidth`.
struct RowItem {
    enum class Sizing { natural, fixed, flex };
    Node node;
    Sizing sizing = Sizing::natural;
    double value = 0.0;    // fixed: the width; flex: the share
    double minWidth = 0.0; // flex only
};
RowItem natural(Node node);
RowItem fixed(double width, Node node);
RowItem flex(Node node, double share = 1.0, double minWidth = 0.0);

enum class Justify {
    start,       // one after the other from the left
    spaceBetween // the first at the left edge, the last at the right, the rest spread between
};

struct RowOptions {
    Justify justify = Justify::start;
    CrossAlign align = CrossAlign::start; // top, center or bottom (stretch reads as top)
    double gap = 0.0;                     // at least this much between consecutive children
};
// Children left to right.
Node row(QList<RowItem> children, const RowOptions& options = {});

// In a page flow: pushes what follows it down to the bottom margin of the page on which the
// content ends. Anywhere else it takes no room.
class FlexSpace final : public Element {
public:
    double naturalWidth() const override { return 0.0; }
    double heightFor(double) const override { return 0.0; }
    void paint(QPainter&, const QPointF&, double) const override {}
};
Node flexSpace();

} // namespace pdf
