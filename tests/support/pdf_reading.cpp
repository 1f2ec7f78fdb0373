// Poppler readers of PDF bytes.
#include "support/pdf_reading.h"

#include <poppler/qt6/poppler-qt6.h>

#include <stdexcept>

namespace testing_support {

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
    return m_document->page(page)->text(QRectF());
}

QString PdfReading::text() const {
    QStringList pages;
    for (int p = 0; p < pageCount(); ++p)
        pages << pageText(p);
    return pages.join(QLatin1Char('\n'));
}

QList<PdfWord> PdfReading::wordsOn(int page) const {
    QList<PdfWord> on;
    for (const PdfWord& w : m_words)
        if (w.page == page)
            on << w;
    return on;
}

QList<PdfWord> PdfReading::find(const QString& phrase) const {
    const QStringList parts = phrase.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<PdfWord> found;
    for (qsizetype i = 0; i + parts.size() <= m_words.size(); ++i) {
        PdfWord hit = m_words[i];
        bool matches = true;
        for (qsizetype k = 0; k < parts.size() && matches; ++k) {
            const PdfWord& w = m_words[i + k];
            matches = w.text == parts[k] && w.page == hit.page;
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
    if (found.size() != 1)
        throw std::runtime_error("\"" + phrase.toStdString() + "\" stands " + std::to_string(found.size()) +
                                 " times in the document");
    return found.first();
}

QImage PdfReading::pageImage(int page, double dpi) const {
    const std::unique_ptr<Poppler::Page> p = m_document->page(page);
    return p->renderToImage(dpi, dpi);
}

QString PdfReading::colourAt(int page, double x, double y) const {
    constexpr double kDpi = 144;
    if (m_sampled.size() <= page)
        m_sampled.resize(page + 1);
    if (m_sampled[page].isNull())
        m_sampled[page] = pageImage(page, kDpi);
    const double scale = kDpi / 72;
    return m_sampled[page].pixelColor(QPoint(int(x * scale), int(y * scale))).name();
}

} // namespace testing_support
