// Faces, line breaking and painting of text. Measuring happens on a stand-in device of 72 dots
// per inch, the resolution the page writer paints at, so both resolve the very same font.
#include "documents/pdf/text.h"

#include "platform/fonts.h"

#include <QGlyphRun>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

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

const PointDevice& pointDevice() {
    static const PointDevice device;
    return device;
}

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

// Texts of a document's cells are short; a longer one (a narration) seldom comes twice.
constexpr qsizetype kKeptTextLength = 48;
constexpr qsizetype kKeptAdvances = 512;

} // namespace

struct Face::Measures {
    QHash<QString, double> advances;
    std::vector<quint32> glyphs = std::vector<quint32>(kPrintable, std::numeric_limits<quint32>::max());
    std::vector<double> characters =
        std::vector<double>(kPrintable, std::numeric_limits<double>::quiet_NaN());
    // By first * kPrintable + second; NaN where not measured yet.
    std::vector<double> pairs =
        std::vector<double>(size_t(kPrintable) * kPrintable, std::numeric_limits<double>::quiet_NaN());
};

Face::Face(const QFont& f, const QFontMetricsF& m, std::shared_ptr<Measures> measures)
    : font(f), metrics(m), m_raw(QRawFont::fromFont(QFont(f, &pointDevice()))),
      m_measures(std::move(measures)) {}

quint32 Face::glyphOf(char16_t c) const {
    quint32& glyph = m_measures->glyphs[c - kFirst];
    if (glyph == std::numeric_limits<quint32>::max()) {
        const QList<quint32> found = m_raw.glyphIndexesForString(QString(QChar(c)));
        glyph = found.size() == 1 ? found.front() : 0;
    }
    return glyph;
}

std::optional<QGlyphRun> Face::glyphRun(const QString& text) const {
    QList<QPointF> positions;
    if (text.isEmpty() || !m_raw.isValid() || !pairedAdvance(text, &positions))
        return std::nullopt;
    QList<quint32> glyphs;
    glyphs.reserve(text.size());
    for (const QChar ch : text) {
        const quint32 glyph = glyphOf(ch.unicode());
        if (glyph == 0)
            return std::nullopt;
        glyphs << glyph;
    }
    QGlyphRun run;
    run.setRawFont(m_raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    return run;
}

double Face::characterAdvance(char16_t c) const {
    double& width = m_measures->characters[c - kFirst];
    if (std::isnan(width))
        width = metrics.horizontalAdvance(QChar(c));
    return width;
}

double Face::pairKerning(char16_t a, char16_t b) const {
    double& kerning = m_measures->pairs[size_t(a - kFirst) * kPrintable + (b - kFirst)];
    if (std::isnan(kerning)) {
        const QString pair = QString(QChar(a)) + QChar(b);
        // A pair the font joins into one glyph, or otherwise replaces, is not the sum of its parts.
        QTextLayout layout(pair, font, &pointDevice());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        qsizetype glyphs = 0;
        for (const QGlyphRun& run : layout.glyphRuns())
            glyphs += run.glyphIndexes().size();
        kerning = glyphs == 2 ? metrics.horizontalAdvance(pair) - characterAdvance(a) - characterAdvance(b)
                              : std::numeric_limits<double>::infinity();
    }
    return kerning;
}

std::optional<double> Face::pairedAdvance(const QString& text, QList<QPointF>* positions) const {
    if (positions)
        positions->reserve(text.size());
    double width = 0.0;
    char16_t before = 0;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c < kFirst || c >= kFirst + kPrintable)
            return std::nullopt;
        if (before != 0) {
            const double kerning = pairKerning(before, c);
            if (std::isinf(kerning))
                return std::nullopt;
            width += kerning;
        }
        if (positions)
            *positions << QPointF(width, 0.0);
        width += characterAdvance(c);
        before = c;
    }
    return width;
}

double Face::advance(const QString& text) const {
    if (const std::optional<double> paired = pairedAdvance(text))
        return *paired;
    if (text.size() > kKeptTextLength)
        return metrics.horizontalAdvance(text);
    QHash<QString, double>& kept = m_measures->advances;
    if (const auto found = kept.constFind(text); found != kept.cend())
        return *found;
    if (kept.size() >= kKeptAdvances)
        kept.clear();
    const double width = metrics.horizontalAdvance(text);
    kept.insert(text, width);
    return width;
}

std::shared_ptr<const Face> faceFor(const TextStyle& style) {
    // Weak references only: the faces go with the last element that uses them, long before the
    // application (and its font engines) is torn down.
    static QHash<quint64, std::weak_ptr<const Face>> faces;
    static QHash<quint64, std::shared_ptr<Face::Measures>> measures;
    const quint64 key =
        quint64(std::llround(style.size * 1000.0)) << 2 | quint64(style.bold) << 1 | quint64(style.italic);
    if (std::shared_ptr<const Face> face = faces.value(key).lock())
        return face;
    const QFont font = makeFont(style);
    std::shared_ptr<Face::Measures>& measured = measures[key];
    if (!measured)
        measured = std::make_shared<Face::Measures>();
    auto face = std::make_shared<const Face>(font, QFontMetricsF(font, &pointDevice()), measured);
    faces.insert(key, face);
    return face;
}

Text::Text(const QString& text, const TextStyle& style, Align align)
    : m_paragraphs(paragraphsOf(text)), m_style(style), m_align(align), m_face(faceFor(style)) {}

const QList<double>& Text::paragraphWidths() const {
    if (m_naturalWidth < 0.0) {
        m_naturalWidth = 0.0;
        for (const QString& p : m_paragraphs) {
            m_paragraphWidths << m_face->advance(p);
            m_naturalWidth = std::max(m_naturalWidth, m_paragraphWidths.last());
        }
    }
    return m_paragraphWidths;
}

double Text::naturalWidth() const {
    paragraphWidths();
    return m_naturalWidth;
}

double Text::narrowestWidth() const {
    if (m_widestWord < 0.0) {
        double widest = 0.0;
        for (const QString& p : m_paragraphs)
            for (const QString& word : p.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                widest = std::max(widest, m_face->advance(word));
        m_widestWord = widest;
    }
    return m_widestWord;
}

const QStringList& Text::linesFor(double width) const {
    // Where the whole text fits, its lines are its paragraphs, measured once already.
    if (naturalWidth() <= width + kSlack)
        return m_paragraphs;
    if (width == m_linesWidth)
        return m_lines;
    auto fits = [&](const QString& s) { return m_face->advance(s) <= width + kSlack; };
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
    for (qsizetype p = 0; p < m_paragraphs.size(); ++p) {
        const QString& paragraph = m_paragraphs[p];
        if (m_paragraphWidths[p] <= width + kSlack) {
            lines << paragraph;
            continue;
        }
        // Words go on a line while the line with them fits. Widths only grow as words are added,
        // so the most that fit are found from the sum of their own advances and then confirmed by
        // measuring the line itself, with and without one word more: a long narration is not
        // measured again for every word it has.
        const QStringList words = paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const double space = m_face->advance(QStringLiteral(" "));
        auto withWords = [&](const QString& line, qsizetype from, qsizetype count) {
            QString joined = line;
            for (qsizetype w = from; w < from + count; ++w) {
                if (!joined.isEmpty())
                    joined += QLatin1Char(' ');
                joined += words[w];
            }
            return joined;
        };
        QString line;
        qsizetype next = 0;
        while (next < words.size()) {
            double estimate = line.isEmpty() ? 0.0 : m_face->advance(line);
            qsizetype count = 0;
            while (next + count < words.size()) {
                const double more =
                    (line.isEmpty() && count == 0 ? 0.0 : space) + m_face->advance(words[next + count]);
                if (estimate + more > width + kSlack)
                    break;
                estimate += more;
                ++count;
            }
            while (count > 0 && !fits(withWords(line, next, count)))
                --count;
            while (next + count < words.size() && fits(withWords(line, next, count + 1)))
                ++count;
            line = withWords(line, next, count);
            next += count;
            if (next == words.size())
                break;
            // The next word does not fit beside what the line holds: it opens the next line.
            if (!line.isEmpty())
                lines << line;
            line = words[next++];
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
    const bool atPoints =
        painter.device() && painter.device()->logicalDpiX() == 72 && painter.device()->logicalDpiY() == 72;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        double x = at.x();
        if (m_align != Align::left) {
            const double room = width - (whole ? paragraphWidths()[i] : m_face->advance(line));
            x += m_align == Align::right ? room : room / 2.0;
        }
        // The page writer paints at 72 units per inch, as the glyphs were placed: there they are
        // painted as placed, without shaping the line again.
        std::optional<QGlyphRun> run;
        if (atPoints)
            run = m_face->glyphRun(line);
        if (run)
            painter.drawGlyphRun(QPointF(x, baseline), *run);
        else
            painter.drawText(QPointF(x, baseline), line);
        baseline += lineHeight();
    }
}

Node text(const QString& text, const TextStyle& style, Align align) {
    return std::make_shared<Text>(text, style, align);
}

} // namespace pdf
