// The pictures of a PDF's pages, for the print preview and for printing page by page. The renderer
// (Poppler) lives in a module of its own, loaded the first time a document is shown: a start that
// shows no document never loads it, nor the dozen libraries it needs.
#pragma once

#include "platform/pdf_document.h"

#include <QImage>
#include <QRect>
#include <QSizeF>
#include <QString>

#include <memory>

namespace platform {

class PdfPages {
public:
    virtual ~PdfPages() = default;
    virtual int count() const = 0;
    // A page's size in points (1/72 inch); pages count from 0.
    virtual QSizeF sizeInPoints(int page) const = 0;
    // The page drawn at `dpi`, or only the part `part` of it (in pixels at that resolution) when
    // `part` is not empty; a null image when it cannot be drawn.
    virtual QImage picture(int page, double dpi, const QRect& part = {}) const = 0;
};

// The pages of `pdf`: a document in a file is read from its file as its pages are drawn, never
// whole. Throws std::runtime_error when it is not a readable PDF with at least one page, or when
// the renderer's module cannot be loaded. The pages of a file need the file while they live.
std::unique_ptr<PdfPages> openPdfPages(const PdfDocument& pdf);

// The module's entries: the pages of `size` bytes at `bytes`, or of the file at `path` (UTF-8),
// or nullptr when they are not a readable PDF with a page. The caller owns what they return.
using OpenPdfPagesEntry = PdfPages* (*)(const char* bytes, long long size);
using OpenPdfFileEntry = PdfPages* (*)(const char* path);
inline constexpr const char* kPdfPagesEntry = "quenlo_open_pdf_pages";
inline constexpr const char* kPdfFileEntry = "quenlo_open_pdf_file";
inline constexpr const char* kPdfPagesModule = "quenlo_pdf_pages";

} // namespace platform
