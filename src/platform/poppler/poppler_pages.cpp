// The page renderer's module: a PDF's pages drawn by Poppler. Built apart from the program and
// loaded on first use (platform/pdf_pages.cpp), so that Poppler and its libraries stay out of a
// start that shows no document.
#include "platform/pdf_pages.h"

#include <poppler/qt6/poppler-qt6.h>

namespace {

class PopplerPages final : public platform::PdfPages {
public:
    explicit PopplerPages(std::unique_ptr<Poppler::Document> document) : m_document(std::move(document)) {
        m_document->setRenderHint(Poppler::Document::Antialiasing, true);
        m_document->setRenderHint(Poppler::Document::TextAntialiasing, true);
    }

    int count() const override { return m_document->numPages(); }

    QSizeF sizeInPoints(int page) const override {
        const std::unique_ptr<Poppler::Page> p = m_document->page(page);
        return p ? p->pageSizeF() : QSizeF();
    }

    QImage picture(int page, double dpi, const QRect& part) const override {
        const std::unique_ptr<Poppler::Page> p = m_document->page(page);
        if (!p)
            return {};
        if (part.isEmpty())
            return p->renderToImage(dpi, dpi);
        return p->renderToImage(dpi, dpi, part.x(), part.y(), part.width(), part.height());
    }

private:
    std::unique_ptr<Poppler::Document> m_document;
};

platform::PdfPages* pagesOf(std::unique_ptr<Poppler::Document> document) {
    if (!document || document->isLocked() || document->numPages() < 1)
        return nullptr;
    return new PopplerPages(std::move(document));
}

} // namespace

extern "C" Q_DECL_EXPORT platform::PdfPages* quenlo_open_pdf_pages(const char* bytes, long long size) {
    return pagesOf(Poppler::Document::loadFromData(QByteArray(bytes, qsizetype(size))));
}

// Poppler reads a file as it draws its pages: a document of thousands of pages is never in memory.
extern "C" Q_DECL_EXPORT platform::PdfPages* quenlo_open_pdf_file(const char* path) {
    return pagesOf(Poppler::Document::load(QString::fromUtf8(path)));
}

static_assert(std::is_same_v<decltype(&quenlo_open_pdf_pages), platform::OpenPdfPagesEntry>);
static_assert(std::is_same_v<decltype(&quenlo_open_pdf_file), platform::OpenPdfFileEntry>);
