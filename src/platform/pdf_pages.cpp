// Loads the page renderer's module once, from the program's folder (or the folder the tests name);
// it stays loaded for the life of the process: every page object it made points into it.
#include "platform/pdf_pages.h"

#include "platform/modules.h"

#include <stdexcept>

namespace platform {

namespace {

OpenPdfPagesEntry loadEntry() {
    static OpenPdfPagesEntry entry = nullptr;
    if (entry)
        return entry;
    QString why;
    entry = reinterpret_cast<OpenPdfPagesEntry>(moduleEntry(kPdfPagesModule, kPdfPagesEntry, &why));
    if (!entry)
        throw std::runtime_error("the PDF page renderer cannot be loaded: " + why.toStdString());
    return entry;
}

} // namespace

std::unique_ptr<PdfPages> openPdfPages(const QByteArray& pdf) {
    std::unique_ptr<PdfPages> pages(loadEntry()(pdf.constData(), pdf.size()));
    if (!pages)
        throw std::runtime_error("the document to print is not a readable PDF");
    return pages;
}

} // namespace platform
