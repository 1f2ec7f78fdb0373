// Pictograms drawn on a 24 x 24 grid: strokes 2 units wide with round ends, solids filled; holes
// are cleared out of the solid so the card behind shows through.
#include "presentation/widgets/glyphs.h"

#include "presentation/widgets/glyph_painter.h"

#include <QHash>
#include <QPixmap>

namespace {

using G = GlyphPainter;

// Paints one pictogram in grid units; the canvas has already scaled the painter, so every number
// here is on the 24 x 24 grid whatever the pixmap size. A glyph with no case here leaves the
// canvas empty.
void draw(GlyphPainter& g, Glyph glyph) {
    switch (glyph) {
    case Glyph::Storefront:
        // Filling closes the four-point outline, joining its last point back to the first for the
        // awning.
        g.fill(G::polyline({{4, 3}, {20, 3}, {22, 9}, {2, 9}}));
        g.stroke(G::rect(4, 11, 20, 20.5, 1));
        g.fill(G::rect(9.5, 14, 14.5, 20.5));
        break;
    case Glyph::Refresh:
        // The arc runs 290 degrees from 60, leaving a gap from 350 to 60 degrees at the right,
        // where the arrowhead is filled.
        g.stroke(G::arc(12, 12, 7, 60, 290));
        g.fill(G::polyline({{13.5, 2.5}, {20, 4.5}, {15.5, 9.5}}));
        break;
    case Glyph::Settings:
        g.gear(12, 12, 8.5);
        break;
    case Glyph::TrendUp:
        g.stroke(G::polyline({{3, 18}, {9, 12}, {13, 16}, {21, 8}}));
        g.stroke(G::polyline({{15, 8}, {21, 8}, {21, 14}}));
        break;
    case Glyph::Wallet:
        g.stroke(G::rect(3, 6, 21, 20, 2.5));
        g.stroke(G::polyline({{5, 6}, {16, 3}, {17, 6}}));
        g.fill(G::rect(14, 10.5, 22, 15.5, 1.5));
        // A hole through the filled clasp, so the surface behind shows in it.
        g.clear(G::circle(17, 13, 1.2));
        break;
    case Glyph::PersonBadge:
        g.stroke(G::rect(4, 4, 20, 21, 2));
        g.fill(G::rect(9, 2, 15, 5.5, 1));
        g.fill(G::circle(12, 11, 2.8));
        // Filling an open arc closes it with its chord, giving a half disc above y = 19 for the
        // shoulders.
        g.fill(G::arc(12, 19, 4.5, 0, 180));
        break;
    case Glyph::Truck: {
        g.fill(G::rect(1.5, 6, 14, 16.5, 1));
        g.fill(G::polyline({{15, 9}, {19, 9}, {22.5, 13}, {22.5, 16.5}, {15, 16.5}}));
        for (qreal x : {6.0, 18.0}) {
            // Clearing radius 3.2 before filling 2.2 leaves a 1-unit transparent ring that parts
            // each wheel from the body it overlaps.
            g.clear(G::circle(x, 17.5, 3.2));
            g.fill(G::circle(x, 17.5, 2.2));
        }
        break;
    }
    case Glyph::PointOfSale:
        g.stroke(G::rect(6, 2.5, 18, 8.5, 1));
        g.stroke(G::rect(3, 11, 21, 21, 2));
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 3; ++col)
                g.fill(G::circle(8 + col * 4, 14.5 + row * 3.5, 1.1));
        break;
    case Glyph::ShoppingBag:
        g.fill(G::rect(4, 8, 20, 21.5, 2));
        g.stroke(G::arc(12, 8, 4, 0, 180));
        // A downward curve, from 180 degrees through 6 o'clock to 360, is cut 1.6 units wide out
        // of the filled bag.
        g.clearStroke(G::arc(12, 11, 3, 180, 180), 1.6);
        break;
    case Glyph::ArrowDown:
        g.stroke(G::polyline({{12, 4}, {12, 20}}));
        g.stroke(G::polyline({{6, 14}, {12, 20}, {18, 14}}));
        break;
    case Glyph::ArrowUp:
        g.stroke(G::polyline({{12, 20}, {12, 4}}));
        g.stroke(G::polyline({{6, 10}, {12, 4}, {18, 10}}));
        break;
    case Glyph::PendingActions:
        g.clipboard(3.5, 4, 16.5, 21);
        // The 6.5 circle cleared around the 5.5 clock leaves a 1-unit gap over the clipboard; the
        // hands are then cleared from the clock face.
        g.clear(G::circle(17, 17, 6.5));
        g.fill(G::circle(17, 17, 5.5));
        g.clearStroke(G::polyline({{17, 14}, {17, 17}, {19, 18.5}}), 1.4);
        break;
    case Glyph::InventoryBox:
        g.fill(G::rect(2.5, 3.5, 21.5, 8.5, 1));
        g.stroke(G::rect(4, 10, 20, 20.5, 1));
        g.stroke(G::polyline({{9.5, 13.5}, {14.5, 13.5}}));
        break;
    case Glyph::People:
        // The one behind first, then a gap cut around the one in front.
        g.fill(G::circle(16.5, 8.5, 2.7));
        g.fill(G::arc(16.5, 20.5, 5.5, 0, 180));
        g.clear(G::circle(9, 8, 4.6));
        g.clear(G::arc(9, 20.5, 7.8, 0, 180));
        g.fill(G::circle(9, 8, 3.3));
        g.fill(G::arc(9, 20.5, 6.5, 0, 180));
        break;
    case Glyph::Analytics:
        g.fill(G::rect(4, 13, 8, 20, 1));
        g.fill(G::rect(10, 7, 14, 20, 1));
        g.fill(G::rect(16, 10, 20, 20, 1));
        g.stroke(G::polyline({{2.5, 21.5}, {21.5, 21.5}}), 1.5);
        break;
    case Glyph::LongReceipt: {
        // The torn bottom zig-zags; closeSubpath joins the last point (5, 21.5) back to (5, 2.5)
        // for the left edge.
        QPainterPath paper = G::polyline({{5, 2.5},
                                          {19, 2.5},
                                          {19, 21.5},
                                          {16.7, 19.8},
                                          {14.3, 21.5},
                                          {12, 19.8},
                                          {9.7, 21.5},
                                          {7.3, 19.8},
                                          {5, 21.5}});
        paper.closeSubpath();
        g.stroke(paper, 1.8);
        for (qreal y : {7.5, 11.0, 14.5})
            g.stroke(G::polyline({{8.5, y}, {15.5, y}}), 1.6);
        break;
    }
    case Glyph::Power:
        // From 125 degrees a span of 290 ends at 415, that is 55, leaving a 70-degree gap at the
        // top for the upright stroke.
        g.stroke(G::arc(12, 13, 7.5, 125, 290));
        g.stroke(G::polyline({{12, 3}, {12, 11.5}}));
        break;
    case Glyph::AssignmentReturn:
        g.clipboard(4, 4, 20, 21.5);
        g.stroke(G::polyline({{16, 13.5}, {8.5, 13.5}}), 1.8);
        g.stroke(G::polyline({{11.5, 10.5}, {8.5, 13.5}, {11.5, 16.5}}), 1.8);
        break;
    case Glyph::Assessment:
        g.stroke(G::rect(3.5, 3.5, 20.5, 20.5, 2.5));
        g.fill(G::rect(7, 11, 9, 17));
        g.fill(G::rect(11, 7, 13, 17));
        g.fill(G::rect(15, 13, 17, 17));
        break;
    case Glyph::History:
        // A negative span runs clockwise: from 200 degrees round 320 to 240, leaving a gap at the
        // lower left where the arrowhead is filled.
        g.stroke(G::arc(13, 12, 8, 200, -320));
        g.fill(G::polyline({{1.5, 10.5}, {8, 10.5}, {4.8, 15}}));
        g.stroke(G::polyline({{13, 7.5}, {13, 12}, {16.5, 14.5}}), 1.8);
        break;
    case Glyph::SettingsApplications:
        g.stroke(G::rect(3, 3, 21, 21, 3));
        g.gear(12, 12, 5.5);
        break;
    case Glyph::FactCheck:
        g.stroke(G::rect(2.5, 4, 21.5, 20, 2));
        g.stroke(G::polyline({{6, 9}, {11, 9}}), 1.6);
        g.stroke(G::polyline({{6, 13}, {10, 13}}), 1.6);
        g.stroke(G::polyline({{12.5, 13}, {15, 15.5}, {19, 9.5}}), 1.8);
        break;
    case Glyph::SettingsSuggest:
        g.gear(10, 13, 7);
        // A four-pointed sparkle of eight points at the upper right, beside the smaller gear.
        g.fill(G::polyline(
            {{19, 2}, {20.2, 4.8}, {23, 6}, {20.2, 7.2}, {19, 10}, {17.8, 7.2}, {15, 6}, {17.8, 4.8}}));
        break;
    case Glyph::Warning:
        g.fill(G::polyline({{12, 2.5}, {22.5, 21}, {1.5, 21}}));
        // The exclamation bar and dot are cleared out of the filled triangle, so they show the
        // surface behind.
        g.clear(G::rect(11, 9, 13, 15.5, 1));
        g.clear(G::circle(12, 18, 1.2));
        break;
    case Glyph::Terminal:
        g.stroke(G::rect(2.5, 4, 21.5, 20, 2), 1.8);
        g.stroke(G::polyline({{6.5, 9}, {10, 12}, {6.5, 15}}), 1.8);
        g.stroke(G::polyline({{12, 15.5}, {17, 15.5}}), 1.8);
        break;
    case Glyph::ChevronRight:
        g.stroke(G::polyline({{9, 6}, {15, 12}, {9, 18}}), 2.2);
        break;
    case Glyph::ChevronLeft:
        g.stroke(G::polyline({{15, 6}, {9, 12}, {15, 18}}), 2.2);
        break;
    case Glyph::ArrowBack:
        g.stroke(G::polyline({{20, 12}, {5, 12}}));
        g.stroke(G::polyline({{11, 6}, {5, 12}, {11, 18}}));
        break;
    case Glyph::ExpandMore:
        g.stroke(G::polyline({{6, 9}, {12, 15}, {18, 9}}), 2.2);
        break;
    case Glyph::ExpandLess:
        g.stroke(G::polyline({{6, 15}, {12, 9}, {18, 15}}), 2.2);
        break;
    }
}

} // namespace

QPixmap glyphCanvas(int size, const std::function<void(QPainter&)>& paint) {
    constexpr qreal kRatio = 2.0;
    // The pixmap holds twice the pixels of `size` and says so in its device pixel ratio, so it
    // lays out at `size` and stays sharp on dense screens; for size 16 it is 32 x 32 pixels.
    QPixmap pixmap(qRound(size * kRatio), qRound(size * kRatio));
    pixmap.setDevicePixelRatio(kRatio);
    // Transparent to begin with, so whatever clear() removes shows what is behind the picture.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 24-unit grid onto `size` logical units, e.g. 16 / 24 ≈ 0.667, on top of the device
    // ratio.
    p.scale(size / 24.0, size / 24.0);
    paint(p);
    return pixmap;
}

QPixmap glyphPixmap(Glyph glyph, const QColor& color, int size) {
    // A pictogram is drawn once per colour and size: the same chevron or icon stands on many
    // cards and buttons, and every rebuilt page asks for its pictures again.
    static QHash<quint64, QPixmap> drawn;
    // Packs the glyph into the top 16 bits, the size into the next 16 and the colour's ARGB into
    // the low 32, so each glyph, size and colour gets its own entry.
    const quint64 key = (quint64(quint16(glyph)) << 48) | (quint64(quint16(size)) << 32) | color.rgba();
    if (const auto found = drawn.constFind(key); found != drawn.cend())
        return *found;
    const QPixmap pixmap = glyphCanvas(size, [&](QPainter& p) {
        GlyphPainter g(p, color);
        draw(g, glyph);
    });
    // Later calls with the same glyph, size and colour return this pixmap without drawing again.
    drawn.insert(key, pixmap);
    return pixmap;
}

QIcon glyphIcon(Glyph glyph, const QColor& color, int size) {
    // The icon's only image is the cached pixmap.
    return QIcon(glyphPixmap(glyph, color, size));
}
