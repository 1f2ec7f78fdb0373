// Text in one style that wraps in the width it is given: breaks between words, and inside a word
// only when the word alone is wider than the line.
#pragma once

#include "documents/pdf/element.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace pdf {

// The font of a style and its metrics, both at 72 units per inch so that one unit is one point:
// the same font measures and paints, so what was measured is what lands on the page.
struct Face {
    // What a face has measured, kept for the process in numbers only: a long document makes and
    // drops its faces many times over (one goes with the last element that uses it).
    struct Measures;

    Face(const QFont& f, const QFontMetricsF& m, std::shared_ptr<Measures> measures);

    QFont font;
    QFontMetricsF metrics;
    // The advance of `text`, the metrics' own. Shaping a text costs microseconds, and a year's
    // ledger book measures half a million: a text of printable ASCII is summed from what its
    // characters and their pairs measured (the same figure: the font kerns pair by pair), and of
    // other texts the last few hundred short ones are kept. The documents are laid out on the one
    // thread of the screens.
    double advance(const QString& text) const;
    // The glyphs of a text as its shaping places them, from the same measures as advance(), for a
    // text of printable ASCII; nothing for any other text, which is painted by shaping it.
    std::optional<QGlyphRun> glyphRun(const QString& text) const;

private:
    // Printable ASCII, the characters of nearly every cell: amounts, dates, numbers, names.
    static constexpr char16_t kFirst = 0x20;
    static constexpr int kPrintable = 0x7F - kFirst;

    // The advance of a text of printable ASCII as its characters' own advances plus each adjacent
    // pair's kerning, each measured once by the metrics; nothing when a pair of it shapes into
    // other glyphs than its two (a ligature) or a character lies outside the range. With
    // `positions`, where each character's glyph starts on the way.
    std::optional<double> pairedAdvance(const QString& text, QList<QPointF>* positions = nullptr) const;
    double characterAdvance(char16_t c) const;
    double pairKerning(char16_t a, char16_t b) const; // infinite for a pair that is not two glyphs

    quint32 glyphOf(char16_t c) const; // 0 where the font has none

    QRawFont m_raw; // the font as painted, at 72 units per inch
    std::shared_ptr<Measures> m_measures;
};

// One face per style, shared while anything uses it.
std::shared_ptr<const Face> faceFor(const TextStyle& style);

class Text final : public Element {
public:
    Text(const QString& text, const TextStyle& style, Align align);

    double naturalWidth() const override;
    // Its widest word.
    double narrowestWidth() const override;
    double heightFor(double width) const override;
    void paint(QPainter& painter, const QPointF& at, double width) const override;

    // The lines it breaks into in `width`; throws LayoutError when not even one character fits.
    const QStringList& linesFor(double width) const;
    double lineHeight() const { return m_face->metrics.height(); }

private:
    // Measured when first asked: a table measuring its whole columns never asks a wrapping one.
    const QList<double>& paragraphWidths() const;

    QStringList m_paragraphs; // blanks collapsed, one per line break of the text
    TextStyle m_style;
    Align m_align;
    std::shared_ptr<const Face> m_face;
    mutable QList<double> m_paragraphWidths;
    mutable double m_naturalWidth = -1.0;
    // Laying out twice in the same width (measure, then paint) breaks the lines once.
    mutable double m_linesWidth = -1.0;
    mutable QStringList m_lines;
    mutable double m_widestWord = -1.0; // measured when first asked: most texts never are
};

Node text(const QString& text, const TextStyle& style = {}, Align align = Align::left);

} // namespace pdf
