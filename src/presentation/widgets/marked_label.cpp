// Laying out and painting a message with its mark.
#include "presentation/widgets/marked_label.h"

#include "presentation/widgets/message_marks.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <memory>

// The words in lines within a width, with the mark's place: beside the first line when it opens
// the message, after the last line when it closes it (on a line of its own when the last is full).
struct MarkedLabel::Layout {
    MarkedMessage message;
    // QTextLayout cannot be copied, so holding it through a shared pointer lets layOut() return
    // the Layout by value.
    std::shared_ptr<QTextLayout> text;
    // In the layout's own coordinates, with the text block's top-left at the origin; callers
    // translate it to the contents rectangle.
    QRect mark;
    QSize size;
};

MarkedLabel::MarkedLabel(QWidget* parent) : QLabel(parent) {
    // Only plain text is laid out with a mark; with any other format hasMark() is false and the
    // label paints as a plain QLabel.
    setTextFormat(Qt::PlainText);
}

QString MarkedLabel::shownWords() const {
    return splitMessageMark(text()).words;
}

bool MarkedLabel::hasMark() const {
    // A mark is painted only when the text is plain and splitMessageMark finds a pictograph in it.
    return textFormat() == Qt::PlainText && splitMessageMark(text()).mark.has_value();
}

QRect MarkedLabel::markRect() const {
    if (!hasMark())
        return {};
    const QRect area = contentsRect();
    const Layout layout = layOut(area.width(), wordWrap());
    // Centred vertically exactly as paintEvent centres the block, so the rectangle returned is
    // where the mark is actually painted.
    const int top = area.top() + std::max(0, (area.height() - layout.size.height()) / 2);
    return layout.mark.translated(area.left(), top);
}

MarkedLabel::Layout MarkedLabel::layOut(int width, bool wrap) const {
    Layout out{splitMessageMark(text()), std::make_shared<QTextLayout>(), {}, {}};
    const QFontMetrics metrics(font());
    // The mark is a square one text line high. For a font 18 pixels tall, the gap is max(4, 6) = 6
    // and a leading mark indents every line by 24.
    const int side = metrics.height();
    const int gap = std::max(4, side / 3);
    const int indent = out.message.markLeads ? side + gap : 0;
    // When not wrapping, the line width is effectively unlimited. When wrapping, the room is at
    // least 1 so a narrow width still yields lines.
    const qreal room = wrap ? std::max(1, width - indent) : 1e6;

    QTextLayout& text = *out.text;
    text.setText(out.message.words);
    text.setFont(font());
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    text.setTextOption(option);
    text.beginLayout();
    qreal y = 0, widest = 0, lastWidth = 0;
    for (QTextLine line = text.createLine(); line.isValid(); line = text.createLine()) {
        line.setLineWidth(room);
        line.setPosition(QPointF(indent, y));
        y += line.height();
        lastWidth = line.naturalTextWidth();
        widest = std::max(widest, lastWidth);
    }
    text.endLayout();

    // At least one mark high, so an empty message still has room for its mark.
    int height = std::max(side, int(std::ceil(y)));
    int right = indent + int(std::ceil(widest));
    if (out.message.markLeads) {
        const int firstLine = text.lineCount() > 0 ? int(text.lineAt(0).height()) : side;
        // Centred on the first line: a 22-pixel line with an 18-pixel mark puts the mark 2 pixels
        // down.
        out.mark = QRect(0, (firstLine - side) / 2, side, side);
    } else {
        const QTextLine last = text.lineCount() > 0 ? text.lineAt(text.lineCount() - 1) : QTextLine();
        const int lineTop = last.isValid() ? int(last.y()) : 0;
        const int lineHeight = last.isValid() ? int(last.height()) : side;
        const int after = int(std::ceil(lastWidth)) + gap;
        if (!wrap || after + side <= width) {
            out.mark = QRect(after, lineTop + (lineHeight - side) / 2, side, side);
        } else {
            out.mark = QRect(0, lineTop + lineHeight, side, side);
            // The mark below the last line extends the block's height down to its bottom edge.
            height = out.mark.bottom() + 1;
        }
        right = std::max(right, out.mark.right() + 1);
    }
    out.size = QSize(right, height);
    return out;
}

int MarkedLabel::singleLineWidth() const {
    if (!hasMark())
        return fontMetrics().horizontalAdvance(text());
    // Without wrapping the width argument is never consulted, so 0 serves.
    return layOut(0, false).size.width();
}

QSize MarkedLabel::sizeHint() const {
    if (!hasMark())
        return QLabel::sizeHint();
    const QMargins m = contentsMargins();
    if (wordWrap()) {
        // As wide as a wrapping label asks to be, as tall as the words need at that width.
        const int width = QLabel::sizeHint().width();
        return {width, heightForWidth(width)};
    }
    return layOut(0, false).size.grownBy(m);
}

QSize MarkedLabel::minimumSizeHint() const {
    if (!hasMark())
        return QLabel::minimumSizeHint();
    // A wrapping label keeps QLabel's minimum, so it can shrink and rewrap instead of holding one
    // long line.
    if (wordWrap())
        return QLabel::minimumSizeHint();
    return sizeHint();
}

int MarkedLabel::heightForWidth(int width) const {
    if (!hasMark())
        return QLabel::heightForWidth(width);
    const QMargins m = contentsMargins();
    return layOut(width - m.left() - m.right(), wordWrap()).size.height() + m.top() + m.bottom();
}

void MarkedLabel::paintEvent(QPaintEvent* event) {
    if (!hasMark()) {
        QLabel::paintEvent(event);
        return;
    }
    const QRect area = contentsRect();
    const Layout layout = layOut(area.width(), wordWrap());
    // Centred in the height the label was given, as a label's text is.
    const QPoint origin(area.left(), area.top() + std::max(0, (area.height() - layout.size.height()) / 2));
    QPainter painter(this);
    // The mark takes the same colour as the words, including the disabled colour.
    const QColor ink = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole());
    painter.setPen(ink);
    layout.text->draw(&painter, origin);
    painter.drawPixmap(layout.mark.translated(origin),
                       messageMarkPixmap(*layout.message.mark, ink, layout.mark.height()));
}
