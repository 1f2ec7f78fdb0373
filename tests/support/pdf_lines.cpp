// Words grouped into lines by the middle of their boxes.
#include "support/pdf_lines.h"

#include <algorithm>
#include <cmath>

namespace testing_support {

namespace {

// Words of one line differ in size (a bold total beside its label) but share their middle.
constexpr double kSameLine = 2.5;

} // namespace

QStringList pdfLines(const PdfReading& pdf, int page) {
    QList<PdfWord> words = pdf.wordsOn(page);
    std::stable_sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
        return a.box.center().y() < b.box.center().y();
    });
    QList<QList<PdfWord>> lines;
    double middle = 0.0;
    for (const PdfWord& w : words) {
        if (lines.isEmpty() || std::abs(w.box.center().y() - middle) > kSameLine) {
            lines.append(QList<PdfWord>());
            middle = w.box.center().y();
        }
        lines.last().append(w);
    }
    QStringList out;
    for (QList<PdfWord>& line : lines) {
        std::stable_sort(line.begin(), line.end(),
                         [](const PdfWord& a, const PdfWord& b) { return a.box.left() < b.box.left(); });
        QStringList texts;
        for (const PdfWord& w : line)
            texts << w.text;
        out << texts.join(QLatin1Char(' '));
    }
    return out;
}

QStringList pdfLines(const PdfReading& pdf) {
    QStringList out;
    for (int p = 0; p < pdf.pageCount(); ++p)
        out << pdfLines(pdf, p);
    return out;
}

} // namespace testing_support
