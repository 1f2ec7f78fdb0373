// Faces, line breaking and painting of text. Measuring happens on a stand-in device of 72 dots
// per inch, the resolution the page writer paints at, so both resolve the very same font.
#include "documents/pdf/text.h"

#include "platform/fonts.h"

#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace pdf {

namespace {

// A paint device that only answers its resolution, which is all font metrics ask of it.
class PointDevice final : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 72;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        default:
            return 0;
        }
    }
};

// Rounding slack: a line measured as exactly the width fits.
constexpr double kSlack = 1e-3;

QFont makeFont(const TextStyle& style) {
    QFont font(platform::documentFontFamily());
    font.setPointSizeF(style.size);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    // Design advances, not ones rounded to whole points; and no borrowing of glyphs from other
    // families, so that a document only ever embeds DejaVu.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

// Blanks collapse within a line; a line break of the text stays one; other control characters
// are blanks, so nothing but plain text reaches the page.
QStringList paragraphsOf(QString text) {
    // Most texts are one plain line: no need to look for line breaks in them.
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) {
            return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F);
        }))
        return {text.simplified()};
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar& c : text) {
        if (c == QLatin1Char('\r'))
            c = QLatin1Char('\n');
        else if (c != QLatin1Char('\n') && (c.category() == QChar::Other_Control))
            c = QLatin1Char(' ');
    }
    QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (QString& p : paragraphs)
        p = p.simplified();
    return paragraphs;
}

} // namespace

std::shared_ptr<const Face> faceFor(const TextStyle& style) {
    // Weak references only: the faces go with the last element that uses them, long before the
    // application (and its font engines) is torn down.
    static QHash<quint64, std::weak_ptr<const Face>> faces;
    static const PointDevice device;
    const quint64 key =
        quint64(std::llround(style.size * 1000.0)) << 2 | quint64(style.bold) << 1 | quint64(style.italic);
    if (std::shared_ptr<const Face> face = faces.value(key).lock())
        return face;
    const QFont font = makeFont(style);
    auto face = std::make_shared<const Face>(Face{font, QFontMetricsF(font, &device)});
    faces.insert(key, face);
    return face;
}

Text::Text(const QString& text, const TextStyle& style, Align align)
    : m_paragraphs(paragraphsOf(text)), m_style(style), m_align(align), m_face(faceFor(style)) {
    for (const QString& p : m_paragraphs) {
        m_paragraphWidths << m_face->metrics.horizontalAdvance(p);
        m_naturalWidth = std::max(m_naturalWidth, m_paragraphWidths.last());
    }
}

double Text::narrowestWidth() const {
    if (m_widestWord < 0.0) {
        double widest = 0.0;
        for (const QString& p : m_paragraphs)
            for (const QString& word : p.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                widest = std::max(widest, m_face->metrics.horizontalAdvance(word));
        m_widestWord = widest;
    }
    return m_widestWord;
}

const QStringList& Text::linesFor(double width) const {
    // Where the whole text fits, its lines are its paragraphs, measured once already.
    if (m_naturalWidth <= width + kSlack)
        return m_paragraphs;
    if (width == m_linesWidth)
        return m_lines;
    const QFontMetricsF& fm = m_face->metrics;
    auto fits = [&](const QString& s) { return fm.horizontalAdvance(s) <= width + kSlack; };
    // The longest start of `word` that fits, cut between characters as the reader sees them.
    auto fittingPrefix = [&](const QString& word) {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
        qsizetype best = 0;
        for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
            if (!fits(word.left(at)))
                break;
            best = at;
        }
        return best;
    };

    QStringList lines;
    for (const QString& paragraph : m_paragraphs) {
        if (fits(paragraph)) {
            lines << paragraph;
            continue;
        }
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (fits(candidate)) {
                line = candidate;
                continue;
            }
            if (!line.isEmpty())
                lines << line;
            line = word;
            while (!fits(line)) {
                const qsizetype cut = fittingPrefix(line);
                if (cut == 0)
                    throw LayoutError(QStringLiteral("no room for the text \"%1\" in %2 pt")
                                          .arg(paragraph, QString::number(width, 'f', 2))
                                          .toStdString());
                lines << line.left(cut);
                line = line.mid(cut);
            }
        }
        lines << line;
    }
    m_lines = lines;
    m_linesWidth = width;
    return m_lines;
}

double Text::heightFor(double width) const {
    return linesFor(width).size() * lineHeight();
}

void Text::paint(QPainter& painter, const QPointF& at, double width) const {
    const QFontMetricsF& fm = m_face->metrics;
    painter.setFont(m_face->font);
    painter.setPen(m_style.color);
    double baseline = at.y() + fm.ascent();
    const QStringList& lines = linesFor(width);
    const bool whole = &lines == &m_paragraphs;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        double x = at.x();
        if (m_align != Align::left) {
            const double room = width - (whole ? m_paragraphWidths[i] : fm.horizontalAdvance(line));
            x += m_align == Align::right ? room : room / 2.0;
        }
        painter.drawText(QPointF(x, baseline), line);
        baseline += lineHeight();
    }
}

Node text(const QString& text, const TextStyle& style, Align align) {
    return std::make_shared<Text>(text, style, align);
}

} // namespace pdf
