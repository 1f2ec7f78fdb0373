// Preformatted lines. The face is measured on an image at 72 dots per inch, the resolution the
// page writer paints at, so the width measured is the width painted.
#include "documents/pdf/preformatted.h"

#include "platform/fonts.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace pdf {

namespace {

// 72 dots per inch in dots per metre, as QImage takes its resolution.
constexpr int kPointsPerMetre = 2835;

const QImage& pointImage() {
    static const QImage image = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        i.setDotsPerMeterX(kPointsPerMetre);
        i.setDotsPerMeterY(kPointsPerMetre);
        return i;
    }();
    return image;
}

class PreformattedLine final : public Element {
public:
    PreformattedLine(QString text, std::shared_ptr<const MonospaceFace> face, QColor color)
        : m_text(std::move(text)), m_face(std::move(face)), m_color(std::move(color)),
          m_width(m_face->metrics.horizontalAdvance(m_text)) {}

    double naturalWidth() const override { return m_width; }
    double heightFor(double) const override { return m_face->metrics.height(); }
    void paint(QPainter& painter, const QPointF& at, double) const override {
        painter.setFont(m_face->font);
        painter.setPen(m_color);
        painter.drawText(QPointF(at.x(), at.y() + m_face->metrics.ascent()), m_text);
    }

private:
    QString m_text;
    std::shared_ptr<const MonospaceFace> m_face;
    QColor m_color;
    double m_width;
};

} // namespace

std::shared_ptr<const MonospaceFace> monospaceFace(double size) {
    QFont font(platform::monospaceFontFamily());
    font.setPointSizeF(size);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setFixedPitch(true);
    return std::make_shared<const MonospaceFace>(MonospaceFace{font, QFontMetricsF(font, &pointImage())});
}

double monospaceSizeToFit(const QStringList& lines, double width, double largest) {
    const std::shared_ptr<const MonospaceFace> face = monospaceFace(largest);
    double widest = 0.0;
    for (const QString& line : lines)
        widest = std::max(widest, face->metrics.horizontalAdvance(line));
    if (widest <= width)
        return largest;
    // Advances scale with the size (no hinting); a hair below keeps rounding from pushing the
    // widest line past the edge.
    return largest * width / widest * 0.999;
}

QList<Node> preformattedLines(const QStringList& lines, double size, const QColor& color) {
    const std::shared_ptr<const MonospaceFace> face = monospaceFace(size);
    QList<Node> nodes;
    nodes.reserve(lines.size());
    for (const QString& line : lines)
        nodes.append(std::make_shared<PreformattedLine>(line, face, color));
    return nodes;
}

} // namespace pdf
