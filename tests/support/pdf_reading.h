// Reads PDF bytes back through Poppler, as a reader sees them: the pages, their text, each word
// with its box (points from the page's top-left corner), and a page as an image.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

#include <memory>

namespace Poppler {
class Document;
}

namespace testing_support {

struct PdfWord {
    int page = 0; // from 0
    QString text;
    QRectF box;
};

class PdfReading {
public:
    // Throws std::runtime_error when the bytes are not a readable PDF.
    explicit PdfReading(const QByteArray& pdf);
    ~PdfReading();

    int pageCount() const;
    QSizeF pageSize(int page) const;
    QString title() const;
    // A page's text in reading order, and all pages' text one after the other.
    QString pageText(int page) const;
    QString text() const;
    // Every word of every page, in reading order.
    const QList<PdfWord>& words() const { return m_words; }
    QList<PdfWord> wordsOn(int page) const;
    // Each place where the words of `phrase` stand one after the other, as one box.
    QList<PdfWord> find(const QString& phrase) const;
    // The one place `phrase` stands; throws std::runtime_error when it stands in none or several.
    PdfWord only(const QString& phrase) const;
    QImage pageImage(int page, double dpi) const;
    // The colour (as "#rrggbb") painted at the point (x, y), in points, of a page rendered at
    // 144 dpi without smoothing, so that a fill reads as its exact colour.
    QString colourAt(int page, double x, double y) const;
    // The colour most painted (other than white) inside `box` of a page: a text's ink.
    QString inkIn(int page, const QRectF& box) const;

private:
    std::unique_ptr<Poppler::Document> m_document;
    QList<PdfWord> m_words;
    const QImage& sampled(int page) const;
    mutable QList<QImage> m_sampled; // by page, rendered on first use
};

} // namespace testing_support
