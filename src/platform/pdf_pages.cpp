// Loads the page renderer's module once, from the program's folder (or the folder the tests name),
// and keeps it loaded for the life of the process: every page object it made points into it.
#include "platform/pdf_pages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <stdexcept>

namespace platform {

namespace {

QString& extraFolder() {
    static QString folder;
    return folder;
}

OpenPdfPagesEntry loadEntry() {
    static OpenPdfPagesEntry entry = nullptr;
    if (entry)
        return entry;
    QStringList folders{QCoreApplication::applicationDirPath()};
    if (!extraFolder().isEmpty())
        folders.append(extraFolder());
    // A QLibrary going does not unload its library: the module stays to the end of the process.
    static QLibrary module;
    QString why;
    for (const QString& folder : folders) {
        module.setFileName(QDir(folder).filePath(QString::fromLatin1(kPdfPagesModule)));
        if (module.load()) {
            entry = reinterpret_cast<OpenPdfPagesEntry>(module.resolve(kPdfPagesEntry));
            if (entry)
                return entry;
        }
        why = module.errorString();
    }
    throw std::runtime_error("the PDF page renderer cannot be loaded: " + why.toStdString());
}

} // namespace

std::unique_ptr<PdfPages> openPdfPages(const QByteArray& pdf) {
    std::unique_ptr<PdfPages> pages(loadEntry()(pdf.constData(), pdf.size()));
    if (!pages)
        throw std::runtime_error("the document to print is not a readable PDF");
    return pages;
}

void setPdfModuleFolder(const QString& folder) {
    extraFolder() = folder;
}

} // namespace platform
