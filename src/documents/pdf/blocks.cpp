// Gaps, rules, lines, boxes, columns and rows.
#include "documents/pdf/blocks.h"

#include <QPainter>

#include <algorithm>

namespace pdf {

namespace {

// Takes room and draws nothing; its height does not depend on the width it is given.
class Gap final : public Element {
public:
    Gap(double height, double width) : m_height(height), m_width(width) {}
    double naturalWidth() const override { return m_width; }
    double heightFor(double) const override { return m_height; }
    void paint(QPainter&, const QPointF&, double) const override {}

private:
    double m_height, m_width;
};

// A rule spans the width it gets; a line keeps its length, so its natural width is that length.
class Stroke final : public Element {
public:
    // Rules and lines share this class; `spans` chooses whether the given width or `length` sets
    // how far it reaches.
    Stroke(double length, double thickness, const QColor& color, bool spans)
        : m_length(length), m_thickness(thickness), m_color(color), m_spans(spans) {}
    // A rule reports 0, so as a natural row child it asks for no room and only fills what it is
    // handed.
    double naturalWidth() const override { return m_spans ? 0.0 : m_length; }
    double heightFor(double) const override { return m_thickness; }
    void paint(QPainter& painter, const QPointF& at, double width) const override {
        // A line longer than its room is cut to the room: a 200 pt line given 150 pt paints 150
        // pt.
        const double length = m_spans ? width : std::min(m_length, width);
        painter.fillRect(QRectF(at, QSizeF(length, m_thickness)), m_color);
    }

private:
    double m_length, m_thickness;
    QColor m_color;
    bool m_spans;
};

class Box final : public Element {
public:
    Box(Node content, const BoxStyle& style) : m_content(std::move(content)), m_style(style) {}
    // Padding and border on both sides come on top of the content: padding 10/10 and border 1 add
    // 22 pt.
    double naturalWidth() const override { return m_content->naturalWidth() + horizontalFrame(); }
    // The content is measured at the inner width. With width 100, padding 10,8,10,8 and no border,
    // the inner width is 80 and the height is the content's height at 80 plus 16.
    double heightFor(double width) const override {
        const QMarginsF& p = m_style.padding;
        return m_content->heightFor(inner(width)) + p.top() + p.bottom() + 2 * m_style.border;
    }
    void paint(QPainter& painter, const QPointF& at, double width) const override {
        const double b = m_style.border;
        // With no border and an invalid fill, only the content is painted.
        if (b > 0 || m_style.fill.isValid()) {
            // The border is stroked inside the box, so the box ends where it was measured to.
            const QRectF outline =
                QRectF(at, QSizeF(width, heightFor(width))).adjusted(b / 2, b / 2, -b / 2, -b / 2);
            painter.setPen(b > 0 ? QPen(m_style.borderColor, b) : QPen(Qt::NoPen));
            painter.setBrush(m_style.fill.isValid() ? QBrush(m_style.fill) : QBrush(Qt::NoBrush));
            if (m_style.radius > 0)
                painter.drawRoundedRect(outline, m_style.radius, m_style.radius);
            else
                painter.drawRect(outline);
        }
        // The content starts past the border and the padding, so it lines up with the inner width
        // used for measuring.
        const QPointF content(at.x() + b + m_style.padding.left(), at.y() + b + m_style.padding.top());
        m_content->paint(painter, content, inner(width));
    }

private:
    double horizontalFrame() const {
        return m_style.padding.left() + m_style.padding.right() + 2 * m_style.border;
    }
    // Clamped at 0, so a box narrower than its frame measures its content at zero width rather
    // than a negative one.
    double inner(double width) const { return std::max(0.0, width - horizontalFrame()); }

    Node m_content;
    BoxStyle m_style;
};

class Whole final : public Element {
public:
    // The natural width is read once here and reused for every measure and paint.
    explicit Whole(Node content) : m_content(std::move(content)), m_natural(m_content->naturalWidth()) {}
    double naturalWidth() const override { return m_natural; }
    // When shrunk, the content is measured at its natural width and the height is scaled. For
    // natural 120 and width 90, s is 0.75, so a 20 pt tall line measures 15.
    double heightFor(double width) const override {
        const double s = scaleFor(width);
        return s == 1.0 ? m_content->heightFor(width) : m_content->heightFor(m_natural) * s;
    }
    void paint(QPainter& painter, const QPointF& at, double width) const override {
        const double s = scaleFor(width);
        if (s == 1.0) {
            m_content->paint(painter, at, width);
            return;
        }
        painter.save();
        // The content is painted at its natural width in a scaled coordinate system, so it keeps
        // its line breaks and only gets smaller; save and restore keep the transform from leaking
        // to later siblings.
        painter.translate(at);
        painter.scale(s, s);
        m_content->paint(painter, QPointF(0, 0), m_natural);
        painter.restore();
    }

private:
    // Measuring slack, as for text: content measured as exactly the width fits as it is.
    static constexpr double kSlack = 1e-3;

    // Returns 1 for anything that fits within the slack (natural 120 in width 119.9995). A
    // positive width that is too small gives the ratio width / natural. A width of 0 or less
    // leaves nothing to scale into, so it throws.
    double scaleFor(double width) const {
        if (m_natural <= width + kSlack)
            return 1.0;
        if (width <= 0.0)
            throw LayoutError(QStringLiteral("no room for content %1 pt wide")
                                  .arg(QString::number(m_natural, 'f', 2))
                                  .toStdString());
        return width / m_natural;
    }

    Node m_content;
    double m_natural;
};

class Column final : public Element {
public:
    Column(QList<Node> children, const ColumnOptions& options)
        : m_children(std::move(children)), m_options(options) {}
    // A column is as wide as its widest child; gaps are vertical and add nothing here.
    double naturalWidth() const override {
        double widest = 0.0;
        for (const Node& c : m_children)
            widest = std::max(widest, c->naturalWidth());
        return widest;
    }
    // Each child is measured at the width it will be painted at, so heightFor and paint agree.
    // Three children with gap 2 add 4 pt.
    double heightFor(double width) const override {
        double height = 0.0;
        for (const Node& c : m_children)
            height += c->heightFor(childWidth(*c, width));
        return height + gaps();
    }
    void paint(QPainter& painter, const QPointF& at, double width) const override {
        double y = at.y();
        for (const Node& c : m_children) {
            const double w = childWidth(*c, width);
            double x = at.x();
            // Alignment only moves children narrower than the column. With stretch every child
            // gets the full width and starts at the left.
            if (m_options.align == CrossAlign::end)
                x += width - w;
            else if (m_options.align == CrossAlign::center)
                x += (width - w) / 2;
            c->paint(painter, QPointF(x, y), w);
            // The step uses the same width the child was painted at, plus the gap.
            y += c->heightFor(w) + m_options.gap;
        }
    }

private:
    // Apart from stretch, a child gets its natural width, capped at the column's.
    double childWidth(const Element& child, double width) const {
        return m_options.align == CrossAlign::stretch ? width : std::min(child.naturalWidth(), width);
    }
    double gaps() const { return m_children.isEmpty() ? 0.0 : m_options.gap * (m_children.size() - 1); }

    QList<Node> m_children;
    ColumnOptions m_options;
};

class Row final : public Element {
public:
    Row(QList<RowItem> children, const RowOptions& options)
        : m_children(std::move(children)), m_options(options) {}

    // Flexible children count at least their minimum; fixed ones count their set width whatever
    // their content.
    double naturalWidth() const override {
        double total = gaps();
        for (const RowItem& c : m_children) {
            if (c.sizing == RowItem::Sizing::fixed)
                total += c.value;
            else if (c.sizing == RowItem::Sizing::flex)
                total += std::max(c.minWidth, c.node->naturalWidth());
            else
                total += c.node->naturalWidth();
        }
        return total;
    }

    // The row is as tall as its tallest child at the width widthsFor gives it.
    double heightFor(double width) const override {
        const QList<double> widths = widthsFor(width);
        double height = 0.0;
        for (qsizetype i = 0; i < m_children.size(); ++i)
            height = std::max(height, m_children[i].node->heightFor(widths[i]));
        return height;
    }

    // Widths and the row height are worked out afresh for each paint; each child's own height is
    // used only to place it vertically.
    void paint(QPainter& painter, const QPointF& at, double width) const override {
        const QList<double> widths = widthsFor(width);
        const double height = heightFor(width);
        double used = 0.0;
        for (double w : widths)
            used += w;
        double spacing = m_options.gap;
        // Spare width is spread only when children leave some. Width 300, gap 12, natural children
        // 100 and 80: 108 spare, so the spacing is 120 and the second child ends at the right
        // edge. A flexible child takes all the spare room, leaving none to spread.
        if (m_options.justify == Justify::spaceBetween && m_children.size() > 1)
            spacing += std::max(0.0, width - gaps() - used) / double(m_children.size() - 1);
        double x = at.x();
        for (qsizetype i = 0; i < m_children.size(); ++i) {
            const Element& child = *m_children[i].node;
            double y = at.y();
            if (m_options.align == CrossAlign::center)
                y += (height - child.heightFor(widths[i])) / 2;
            else if (m_options.align == CrossAlign::end)
                y += height - child.heightFor(widths[i]);
            child.paint(painter, QPointF(x, y), widths[i]);
            x += widths[i] + spacing;
        }
    }

private:
    // n children have n - 1 gaps; an empty row has none.
    double gaps() const { return m_children.isEmpty() ? 0.0 : m_options.gap * (m_children.size() - 1); }

    // Fixed children take their widths; natural ones theirs, all narrowed alike when together
    // they would crowd out the fixed ones and the flexible ones' minimums; the flexible ones
    // share the rest.
    QList<double> widthsFor(double width) const {
        using Sizing = RowItem::Sizing;
        // Gaps come off first; everything after shares what is left.
        const double room = width - gaps();
        double fixedSum = 0.0, naturalSum = 0.0, flexMin = 0.0, shares = 0.0;
        for (const RowItem& c : m_children) {
            if (c.sizing == Sizing::fixed)
                fixedSum += c.value;
            else if (c.sizing == Sizing::natural)
                naturalSum += c.node->naturalWidth();
            else {
                flexMin += c.minWidth;
                shares += c.value;
            }
        }
        // Fixed widths and flexible minimums are never narrowed, so a row that cannot hold them
        // throws; 1e-6 absorbs rounding in the sums.
        if (fixedSum + flexMin > room + 1e-6)
            throw LayoutError(
                QStringLiteral("a row needs %1 pt and has %2 pt")
                    .arg(QString::number(fixedSum + flexMin, 'f', 2), QString::number(room, 'f', 2))
                    .toStdString());
        // Natural children share what the fixed widths and the flexible minimums leave, all scaled
        // by one factor. For naturals of 300 and 100 with 200 pt left, the factor is 0.5, giving
        // 150 and 50.
        const double naturalRoom = room - fixedSum - flexMin;
        const double narrowing = naturalSum > naturalRoom ? naturalRoom / naturalSum : 1.0;
        // Flexible children split what remains after fixed and narrowed natural widths. With width
        // 300, gap 12, one flex and one natural of 150: room 288, flexRoom 138.
        const double flexRoom = std::max(0.0, room - fixedSum - naturalSum * narrowing);
        QList<double> widths;
        widths.reserve(m_children.size());
        for (const RowItem& c : m_children) {
            if (c.sizing == Sizing::fixed)
                widths << c.value;
            else if (c.sizing == Sizing::natural)
                widths << c.node->naturalWidth() * narrowing;
            else
                widths << std::max(c.minWidth, shares > 0 ? flexRoom * c.value / shares : 0.0);
        }
        return widths;
    }

    QList<RowItem> m_children;
    RowOptions m_options;
};

} // namespace

Node gap(double height, double width) {
    return std::make_shared<Gap>(height, width);
}

Node rule(double thickness, const QColor& color) {
    // A rule has no length of its own and reaches across whatever width it gets.
    return std::make_shared<Stroke>(0.0, thickness, color, true);
}

Node line(double length, double thickness, const QColor& color) {
    return std::make_shared<Stroke>(length, thickness, color, false);
}

Node box(Node content, const BoxStyle& style) {
    return std::make_shared<Box>(std::move(content), style);
}

Node whole(Node content) {
    return std::make_shared<Whole>(std::move(content));
}

Node column(QList<Node> children, const ColumnOptions& options) {
    return std::make_shared<Column>(std::move(children), options);
}

RowItem natural(Node node) {
    // A natural item's value and minWidth are unused; widthsFor reads only its node's natural
    // width.
    return {std::move(node), RowItem::Sizing::natural, 0.0, 0.0};
}

RowItem fixed(double width, Node node) {
    return {std::move(node), RowItem::Sizing::fixed, width, 0.0};
}

// For flex items, value holds the share, which widthsFor weighs against the sum of all flexible
// shares.
RowItem flex(Node node, double share, double minWidth) {
    return {std::move(node), RowItem::Sizing::flex, share, minWidth};
}

Node row(QList<RowItem> children, const RowOptions& options) {
    return std::make_shared<Row>(std::move(children), options);
}

Node flexSpace() {
    return std::make_shared<FlexSpace>();
}

} // namespace pdf
