// The brush every drawn pictogram is painted with: strokes 2 units wide with round ends, solids
// filled, and holes cleared out of what is drawn so far so the surface behind shows through.
#pragma once

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>
#include <initializer_list>

class GlyphPainter {
public:
    GlyphPainter(QPainter& p, const QColor& color) : m_p(p), m_color(color) {}

    void stroke(const QPainterPath& path, qreal width = 2.0) {
        m_p.setPen(QPen(m_color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        m_p.setBrush(Qt::NoBrush);
        m_p.drawPath(path);
    }
    void fill(const QPainterPath& path) {
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(m_color);
        m_p.drawPath(path);
    }
    void clear(const QPainterPath& path) {
        m_p.save();
        m_p.setCompositionMode(QPainter::CompositionMode_Clear);
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(Qt::black);
        m_p.drawPath(path);
        m_p.restore();
    }
    void clearStroke(const QPainterPath& path, qreal width) {
        m_p.save();
        m_p.setCompositionMode(QPainter::CompositionMode_Clear);
        m_p.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        m_p.setBrush(Qt::NoBrush);
        m_p.drawPath(path);
        m_p.restore();
    }

    static QPainterPath polyline(std::initializer_list<QPointF> points) {
        QPainterPath path;
        bool first = true;
        for (const QPointF& pt : points) {
            if (first)
                path.moveTo(pt);
            else
                path.lineTo(pt);
            first = false;
        }
        return path;
    }
    static QPainterPath rect(qreal x1, qreal y1, qreal x2, qreal y2, qreal radius = 0) {
        QPainterPath path;
        path.addRoundedRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)), radius, radius);
        return path;
    }
    static QPainterPath circle(qreal cx, qreal cy, qreal r) {
        QPainterPath path;
        path.addEllipse(QPointF(cx, cy), r, r);
        return path;
    }
    // An open arc of the circle around (cx, cy), angles in degrees counter-clockwise from 3 o'clock.
    static QPainterPath arc(qreal cx, qreal cy, qreal r, qreal startDeg, qreal spanDeg) {
        QPainterPath path;
        const QRectF box(cx - r, cy - r, 2 * r, 2 * r);
        path.arcMoveTo(box, startDeg);
        path.arcTo(box, startDeg, spanDeg);
        return path;
    }

    void gear(qreal cx, qreal cy, qreal r) {
        QPainterPath teeth;
        for (int i = 0; i < 8; ++i) {
            const qreal a = i * M_PI / 4;
            const QPointF c(cx + std::cos(a) * r * 0.95, cy + std::sin(a) * r * 0.95);
            QPainterPath tooth;
            tooth.addRect(QRectF(-r * 0.22, -r * 0.28, r * 0.44, r * 0.56));
            QTransform t;
            t.translate(c.x(), c.y());
            t.rotate(i * 45 + 90);
            teeth.addPath(t.map(tooth));
        }
        fill(teeth);
        fill(circle(cx, cy, r * 0.85));
        clear(circle(cx, cy, r * 0.38));
    }
    void clipboard(qreal x1, qreal y1, qreal x2, qreal y2) {
        stroke(rect(x1, y1, x2, y2, 2));
        const qreal mid = (x1 + x2) / 2;
        clear(rect(mid - 3.5, y1 - 2, mid + 3.5, y1 + 2.5, 1));
        fill(rect(mid - 2.5, y1 - 1.5, mid + 2.5, y1 + 1.5, 1));
    }

private:
    QPainter& m_p;
    QColor m_color;
};

// Clears what `draw` paints (in the painter's brush shape) from what is drawn so far, so that the
// details show the background whatever it is.
inline void cutOut(QPainter& p, const std::function<void(QPainter&)>& draw) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    draw(p);
    p.restore();
}

// The outline of `path` filled in `color` (the pen's shape, round ends and joins), for marks
// drawn straight on a painter.
inline void strokeOutline(QPainter& p, const QColor& color, const QPainterPath& path, qreal width = 2.0) {
    p.strokePath(path, QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

inline QPainterPath linePath(QPointF from, QPointF to) {
    QPainterPath path(from);
    path.lineTo(to);
    return path;
}
