// The printer module: the system's print dialog, then the document's own PDF, whose text stays
// text and whose fonts stay embedded, to a PDF file that takes the whole document or to a printer
// of the system's print service; else each page drawn at the printer's resolution in strips, so
// that a fine printer does not need a whole page in memory.
#include "presentation/widgets/printer/printer_job.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

constexpr int kStripPixels = 512;

bool askTheSystem(QPrinter& printer, int pages, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, pages);
    return dialog.exec() == QDialog::Accepted;
}

// One page onto the printer: at its own size from the paper's corner when the layout is fixed,
// else scaled to fit the printable area, centred.
void renderPage(QPainter& painter, const printer::PrinterJob& job, int page, const QPrinter& printer) {
    const double dpi = printer.resolution();
    const QSizeF points = job.sizeInPoints(page);
    const QRectF area =
        job.fixedLayout ? printer.paperRect(QPrinter::DevicePixel) : printer.pageRect(QPrinter::DevicePixel);
    double scale = 1.0;
    QPointF origin = area.topLeft();
    if (!job.fixedLayout) {
        const QSizeF natural = points * dpi / 72.0;
        scale = std::min(area.width() / natural.width(), area.height() / natural.height());
        origin += QPointF((area.width() - natural.width() * scale) / 2,
                          (area.height() - natural.height() * scale) / 2);
    }
    const double renderDpi = dpi * scale;
    const int width = int(std::ceil(points.width() * renderDpi / 72.0));
    const int height = int(std::ceil(points.height() * renderDpi / 72.0));
    for (int y = 0; y < height; y += kStripPixels) {
        const QImage strip =
            job.picture(page, renderDpi, QRect(0, y, width, std::min(kStripPixels, height - y)));
        if (strip.isNull())
            throw std::runtime_error("a page of the document could not be rendered for the printer");
        painter.drawImage(origin + QPointF(0, y), strip);
    }
}

// Whether the chosen printer is a PDF file, and the whole document goes to it: a part of it (a
// range of pages) can only be had as pictures of those pages, as a printer gets them.
bool printsWholeDocumentToFile(const QPrinter& printer, int pages) {
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
        return false;
    if (printer.printRange() != QPrinter::PageRange || printer.fromPage() <= 0)
        return true;
    return printer.fromPage() <= 1 && printer.toPage() >= pages;
}

bool printsToFile(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

// The pages the dialog chose, counted from 1.
std::pair<int, int> chosenPages(const QPrinter& printer, int pages) {
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0)
        return {std::max(1, printer.fromPage()), std::min(pages, printer.toPage())};
    return {1, pages};
}

printer::PrinterTarget targetOf(const QPrinter& printer, int pages) {
    printer::PrinterTarget target{.printer = printer.printerName(),
                                  .copies = std::max(1, printer.copyCount()),
                                  .collate = printer.collateCopies()};
    const auto [first, last] = chosenPages(printer, pages);
    if (first > 1 || last < pages) {
        target.firstPage = first;
        target.lastPage = last;
    }
    return target;
}

void printPages(const printer::PrinterJob& job, QPrinter& printer) {
    if (printsWholeDocumentToFile(printer, job.pages)) {
        job.writeWholeTo(printer.outputFileName());
        return;
    }
    if (!printsToFile(printer) && job.sendToService && job.sendToService(targetOf(printer, job.pages)))
        return;
    const auto [first, last] = chosenPages(printer, job.pages);
    QPainter painter;
    if (!painter.begin(&printer))
        throw std::runtime_error("the printer cannot start the job " + job.name.toStdString());
    for (int p = first; p <= last; ++p) {
        if (p > first && !printer.newPage())
            throw std::runtime_error("the printer cannot start a new page");
        renderPage(painter, job, p - 1, printer);
    }
    if (!painter.end())
        throw std::runtime_error("the printer cannot finish the job " + job.name.toStdString());
}

} // namespace

extern "C" Q_DECL_EXPORT int quenlo_print_job(const printer::PrinterJob* job,
                                              const printer::PrinterChooser* chooser, QWidget* parent,
                                              std::exception_ptr* failure) {
    try {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(job->name);
        if (job->fixedLayout) {
            const QSizeF size = job->sizeInPoints(0);
            printer.setPageSize(QPageSize(size, QPageSize::Point, QString(), QPageSize::FuzzyMatch));
            printer.setPageOrientation(size.width() > size.height() ? QPageLayout::Landscape
                                                                    : QPageLayout::Portrait);
            printer.setFullPage(true);
        }
        const bool chosen =
            *chooser ? (*chooser)(printer, job->pages, parent) : askTheSystem(printer, job->pages, parent);
        if (!chosen)
            return 0; // the operator went back
        printPages(*job, printer);
        return 1;
    } catch (...) {
        *failure = std::current_exception();
        return -1;
    }
}
