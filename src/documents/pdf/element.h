// The one thing every piece of a page is: an element that knows its natural width, its height in a
// given width, and how to paint itself there. Units are PDF points, y grows down the page.
#pragma once

#include <QColor>
#include <QPointF>

#include <memory>
#include <stdexcept>

class QPainter;

namespace pdf {

// A document that cannot be laid out: content that does not fit is refused, never clipped.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TextStyle {
    double size = 9.0; // points
    bool bold = false;
    bool italic = false;
    QColor color = Qt::black;
};

// The style most text of the writers takes: a size, a colour and whether it is bold.
inline TextStyle textStyle(double size, const QColor& color = Qt::black, bool bold = false) {
    return TextStyle{size, bold, false, color};
}

enum class Align { left, center, right };

// Where a child sits across a row (top, centre, bottom) or a column (left, centre, right); stretch
// gives a column's child the whole width.
enum class CrossAlign { stretch, start, center, end };

class Element {
public:
    virtual ~Element() = default;
    // The width it takes when nothing constrains it: its longest unbroken line, and so on.
    virtual double naturalWidth() const = 0;
    // The narrowest width it lays out in without breaking inside a word: what a table may take
    // from its column for a neighbour. Most pieces do not wrap, so it is their natural width.
    virtual double narrowestWidth() const { return naturalWidth(); }
    // Its height when laid out in `width`.
    virtual double heightFor(double width) const = 0;
    // Paints it laid out in `width` with its top-left corner at `at`.
    virtual void paint(QPainter& painter, const QPointF& at, double width) const = 0;
};

using Node = std::shared_ptr<const Element>;

} // namespace pdf
