// Finding a message's pictograph and painting its mark.
#include "presentation/widgets/message_marks.h"

#include "presentation/widgets/glyphs.h"

#include <QPainterPath>

#include <iterator>

namespace {

// The selector that may follow a pictograph. splitMessageMark skips it after a leading pictograph
// and looks past it to find a trailing one.
constexpr char32_t kVariationSelector = 0xFE0F;

// The pictographs in the order of MessageMark.
constexpr char32_t kPictographs[] = {0x1F389, 0x1F680, 0x1F4A1, 0x1F4CA, 0x1F5A8};

// A linear search where the table index becomes the enumerator, so the third entry yields
// MessageMark(2), Idea. This holds only while kPictographs keeps the order of MessageMark. A code
// outside the table gives nullopt.
std::optional<MessageMark> markOf(char32_t code) {
    for (int i = 0; i < int(std::size(kPictographs)); ++i)
        if (kPictographs[i] == code)
            return MessageMark(i);
    return std::nullopt;
}

// Builds the text of the half-open range [from, to) of the UCS-4 codes, reading each uint as a
// char32_t. When from equals to, the result is empty, as for a message that is only a mark.
QString textOf(const QList<uint>& codes, qsizetype from, qsizetype to) {
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codes.constData() + from), to - from);
}

// Draws the outlines first with the caller's pen and no brush, so they stay hollow. Then it
// switches to a brush with no pen for the four confetti dots of radius 1.3.
void drawCelebration(QPainter& p, const QColor& c) {
    p.drawPolygon(QPolygonF({QPointF(3, 21), QPointF(8, 8.5), QPointF(15.5, 16)}));
    p.drawLine(QPointF(9.2, 12.6), QPointF(11.6, 15));
    p.drawLine(QPointF(13, 11), QPointF(19.5, 4.5));
    QPainterPath streamer;
    streamer.moveTo(11, 8);
    streamer.cubicTo(10, 5.5, 12.5, 4.5, 11.5, 2);
    p.drawPath(streamer);
    p.setBrush(c);
    p.setPen(Qt::NoPen);
    for (const QPointF& dot : {QPointF(16, 3.5), QPointF(20.5, 9.5), QPointF(17.5, 12.5), QPointF(7, 4)})
        p.drawEllipse(dot, 1.3, 1.3);
}

void drawRocket(QPainter& p, const QColor&) {
    // These three steps turn the painter 45 degrees about the grid centre (12, 12) rather than
    // about the origin. The upright rocket drawn after them appears tilted.
    p.translate(12, 12);
    p.rotate(45);
    p.translate(-12, -12);
    QPainterPath body;
    body.moveTo(12, 1.5);
    body.cubicTo(16, 4.5, 16.5, 10.5, 15.3, 16);
    body.lineTo(8.7, 16);
    body.cubicTo(7.5, 10.5, 8, 4.5, 12, 1.5);
    body.closeSubpath();
    p.drawPath(body);
    p.drawEllipse(QPointF(12, 8.5), 1.9, 1.9);
    p.drawPolyline(QPolygonF({QPointF(8.9, 11.5), QPointF(5.5, 15.5), QPointF(8.7, 16)}));
    p.drawPolyline(QPolygonF({QPointF(15.1, 11.5), QPointF(18.5, 15.5), QPointF(15.3, 16)}));
    p.drawLine(QPointF(10.5, 18.5), QPointF(10.5, 20.5));
    p.drawLine(QPointF(12, 18.5), QPointF(12, 22));
    p.drawLine(QPointF(13.5, 18.5), QPointF(13.5, 20.5));
}

void drawIdea(QPainter& p, const QColor&) {
    const QRectF globe(5.5, 2.5, 13, 13);
    QPainterPath bulb;
    // The arc starts at 235 degrees and sweeps 290 degrees clockwise to -55 (305) degrees. This
    // leaves a 70-degree gap at the bottom. The two lines to y = 17 form the neck in that gap, and
    // closeSubpath joins the neck back to the arc's start.
    bulb.arcMoveTo(globe, 235);
    bulb.arcTo(globe, 235, -290);
    bulb.lineTo(14.8, 17);
    bulb.lineTo(9.2, 17);
    bulb.closeSubpath();
    p.drawPath(bulb);
    p.drawLine(QPointF(9.5, 19.5), QPointF(14.5, 19.5));
    p.drawLine(QPointF(10.5, 22), QPointF(13.5, 22));
}

void drawChart(QPainter& p, const QColor& c) {
    p.drawPolyline(QPolygonF({QPointF(3, 3), QPointF(3, 21), QPointF(21, 21)}));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The three bars all end at y = 19 (13 + 6, 7 + 12, 10 + 9), two units above the axis at 21.
    p.drawRect(QRectF(6.5, 13, 3, 6));
    p.drawRect(QRectF(11.5, 7, 3, 12));
    p.drawRect(QRectF(16.5, 10, 3, 9));
}

void drawPrinter(QPainter& p, const QColor&) {
    p.drawRect(QRectF(6.5, 2.5, 11, 6));
    p.drawRoundedRect(QRectF(2.5, 8.5, 19, 9), 2, 2);
    // The sheet coming out covers the body's lower edge.
    p.save();
    // The cleared rectangle is the sheet's outline grown by half the 1.8 pen: 6.5 - 0.9 = 5.6 and
    // 14 - 0.9 = 13.1. The body is erased exactly where the sheet's stroke will lie. save/restore
    // returns the painter to ordinary drawing for the sheet.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillRect(QRectF(5.6, 13.1, 12.8, 9.4), Qt::black);
    p.restore();
    p.drawRect(QRectF(6.5, 14, 11, 7.5));
    p.drawLine(QPointF(9, 17), QPointF(15, 17));
    p.drawPoint(QPointF(18.5, 11.5));
}

} // namespace

// Works on UCS-4 codes so that a pictograph outside the basic plane is one element, not a
// surrogate pair. The leading check runs first, so a message with a pictograph at both ends loses
// only the leading one. For example, {party popper, selector, ' ', 'H', 'i'} gives from = 3, words
// "Hi", Celebration, markLeads true.
MarkedMessage splitMessageMark(const QString& message) {
    const QList<uint> codes = message.toUcs4();
    const qsizetype n = codes.size();
    if (n == 0)
        return {message};
    if (const std::optional<MessageMark> mark = markOf(codes.first())) {
        qsizetype from = 1;
        if (from < n && codes[from] == kVariationSelector)
            ++from;
        if (from < n && codes[from] == U' ')
            ++from;
        return {textOf(codes, from, n), mark, true};
    }
    qsizetype last = n - 1;
    // A trailing selector is stepped over before the lookup. The last > 0 check keeps a one-code
    // message of just the selector at index 0, where markOf finds nothing.
    if (codes[last] == kVariationSelector && last > 0)
        --last;
    if (const std::optional<MessageMark> mark = markOf(codes[last])) {
        qsizetype to = last;
        // For "Done" + space + rocket, `to` stops at the space, so the words come back as "Done"
        // with no trailing blank.
        if (to > 0 && codes[to - 1] == U' ')
            --to;
        return {textOf(codes, 0, to), mark, false};
    }
    // No mark at either end: the message comes back unchanged, with markLeads left at its default
    // of true.
    return {message};
}

QPixmap messageMarkPixmap(MessageMark mark, const QColor& color, int size) {
    using Drawing = void (*)(QPainter&, const QColor&);
    // The table is indexed by the enumerator's value. The static_assert ties its length to
    // kPictographs, so a pictograph added without a drawing does not compile, though the two
    // orders are not checked.
    static constexpr Drawing drawings[] = {drawCelebration, drawRocket, drawIdea, drawChart, drawPrinter};
    static_assert(std::size(drawings) == std::size(kPictographs));
    // The lambda captures mark and color by value. Each drawing starts from a round-capped
    // 1.8-wide pen and no brush, and drawings that fill set their own brush.
    return glyphCanvas(size, [mark, color](QPainter& p) {
        p.setPen(QPen(color, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        drawings[int(mark)](p, color);
    });
}
