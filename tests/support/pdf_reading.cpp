// Poppler readers of PDF bytes.
#include "support/pdf_reading.h"

#include <QHash>

#include <poppler/qt6/poppler-qt6.h>

#include <stdexcept>

namespace testing_support {

// Every word is read once here, page by page in Poppler's text order, so words(), wordsOn() and
// find() work from this list; a locked document throws just as unreadable bytes do.
PdfReading::PdfReading(const QByteArray& pdf) : m_document(Poppler::Document::loadFromData(pdf)) {
    if (!m_document || m_document->isLocked())
        throw std::runtime_error("not a readable PDF");
    for (int p = 0; p < m_document->numPages(); ++p) {
        const std::unique_ptr<Poppler::Page> page = m_document->page(p);
        for (const std::unique_ptr<Poppler::TextBox>& box : page->textList())
            m_words.append(PdfWord{p, box->text(), box->boundingBox()});
    }
}

PdfReading::~PdfReading() = default;

int PdfReading::pageCount() const {
    return m_document->numPages();
}

QSizeF PdfReading::pageSize(int page) const {
    return m_document->page(page)->pageSizeF();
}

QString PdfReading::title() const {
    return m_document->info(QStringLiteral("Title"));
}

QString PdfReading::pageText(int page) const {
    // An empty rectangle asks Poppler for the text of the whole page.
    return m_document->page(page)->text(QRectF());
}

QString PdfReading::text() const {
    QStringList pages;
    for (int p = 0; p < pageCount(); ++p)
        pages << pageText(p);
    return pages.join(QLatin1Char('\n'));
}

// Filtering keeps the words in the reading order of m_words.
QList<PdfWord> PdfReading::wordsOn(int page) const {
    QList<PdfWord> on;
    for (const PdfWord& w : m_words)
        if (w.page == page)
            on << w;
    return on;
}

// Blanks split the phrase, empty parts dropped, so doubled spaces do not matter; every start index
// is tried, so overlapping places each count. "Grand Total" matches when word i is "Grand" and
// word i+1 "Total" on the same page, and the hit's box is both boxes united.
QList<PdfWord> PdfReading::find(const QString& phrase) const {
    const QStringList parts = phrase.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<PdfWord> found;
    for (qsizetype i = 0; i + parts.size() <= m_words.size(); ++i) {
        PdfWord hit = m_words[i];
        bool matches = true;
        for (qsizetype k = 0; k < parts.size() && matches; ++k) {
            const PdfWord& w = m_words[i + k];
            matches = w.text == parts[k] && w.page == hit.page;
            // The box grows even through a word that does not match, but such a hit is never kept.
            hit.box = hit.box.united(w.box);
        }
        if (matches) {
            hit.text = phrase;
            found << hit;
        }
    }
    return found;
}

PdfWord PdfReading::only(const QString& phrase) const {
    const QList<PdfWord> found = find(phrase);
    // The message counts the places found, so zero and several read differently.
    if (found.size() != 1)
        throw std::runtime_error("\"" + phrase.toStdString() + "\" stands " + std::to_string(found.size()) +
                                 " times in the document");
    return found.first();
}

QImage PdfReading::pageImage(int page, double dpi) const {
    const std::unique_ptr<Poppler::Page> p = m_document->page(page);
    return p->renderToImage(dpi, dpi);
}

namespace {
// At 144 dpi one point of the page is two pixels, so coordinates in points are doubled to reach
// pixels.
constexpr double kSampleDpi = 144;
constexpr double kSampleScale = kSampleDpi / 72;
} // namespace

// The cache grows to hold the page; a null image marks a page not yet rendered, so each page
// renders at most once per PdfReading.
const QImage& PdfReading::sampled(int page) const {
    if (m_sampled.size() <= page)
        m_sampled.resize(page + 1);
    if (m_sampled[page].isNull())
        m_sampled[page] = pageImage(page, kSampleDpi);
    return m_sampled[page];
}

QString PdfReading::colourAt(int page, double x, double y) const {
    // Coordinates are truncated: the point (10.7, 20.2) reads the pixel (21, 40).
    return sampled(page).pixelColor(QPoint(int(x * kSampleScale), int(y * kSampleScale))).name();
}

QString PdfReading::inkIn(int page, const QRectF& box) const {
    const QImage& image = sampled(page);
    // The box becomes a pixel rectangle inclusive of both edges; valid() skips pixels outside the
    // image.
    const QRect pixels(QPoint(int(box.left() * kSampleScale), int(box.top() * kSampleScale)),
                       QPoint(int(box.right() * kSampleScale), int(box.bottom() * kSampleScale)));
    QHash<QRgb, int> counts;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (image.valid(x, y) && image.pixel(x, y) != qRgb(255, 255, 255))
                ++counts[image.pixel(x, y)];
    // White is never counted, so a box holding only white answers "#ffffff"; among equal counts
    // the first one the hash visits wins.
    QRgb most = qRgb(255, 255, 255);
    int best = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > best) {
            best = it.value();
            most = it.key();
        }
    return QColor(most).name();
}

} // namespace testing_support
