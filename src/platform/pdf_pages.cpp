// Loads the page renderer's module once, from the program's folder (or the folder the tests name);
// it stays loaded for the life of the process: every page object it made points into it.
#include "platform/pdf_pages.h"

#include "platform/modules.h"

#include <stdexcept>

namespace platform {

namespace {

template <class Entry> Entry loadEntry(const char* name) {
    QString why;
    const auto entry = reinterpret_cast<Entry>(moduleEntry(kPdfPagesModule, name, &why));
    if (!entry)
        throw std::runtime_error("the PDF page renderer cannot be loaded: " + why.toStdString());
    return entry;
}

} // namespace

std::unique_ptr<PdfPages> openPdfPages(const PdfDocument& pdf) {
    static const auto ofBytes = loadEntry<OpenPdfPagesEntry>(kPdfPagesEntry);
    static const auto ofFile = loadEntry<OpenPdfFileEntry>(kPdfFileEntry);
    std::unique_ptr<PdfPages> pages;
    if (pdf.inFile()) {
        pages.reset(ofFile(pdf.filePath().toUtf8().constData()));
    } else {
        const QByteArray bytes = pdf.bytes();
        pages.reset(ofBytes(bytes.constData(), bytes.size()));
    }
    if (!pages)
        throw std::runtime_error("the document to print is not a readable PDF");
    return pages;
}

} // namespace platform
