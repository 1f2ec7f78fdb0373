// Printing a document on a printer: the printer, the system's print dialog and the job are a
// module of their own (Qt Print Support), loaded the first time a document is printed, so that a
// start that prints nothing does not load it. What the module needs of the document comes in a
// PrinterJob; the module itself knows no document, page renderer or screen.
#pragma once

#include <QImage>
#include <QRect>
#include <QSizeF>
#include <QString>

#include <exception>
#include <functional>

class QPrinter;
class QWidget;

namespace printer {

// Where and how the print dialog said to print, when it is not to a PDF file.
struct PrinterTarget {
    QString printer;
    int copies = 1;
    bool collate = false;
    int firstPage = 0; // with lastPage, the pages counted from 1; 0: every page
    int lastPage = 0;
};

struct PrinterJob {
    QString name;
    // Pages printed at their own size from the paper's corner, on paper of the first page's size;
    // else each scaled to fit the printable area, centred.
    bool fixedLayout = false;
    int pages = 0;
    // Of a page counted from 0.
    std::function<QSizeF(int page)> sizeInPoints;
    // A strip of a page drawn at `dpi`; a null image when it cannot be drawn.
    std::function<QImage(int page, double dpi, const QRect& strip)> picture;
    // The document itself written into the file at `path`, for a PDF printer that takes all of
    // it; throws std::runtime_error when it cannot be written.
    std::function<void(const QString& path)> writeWholeTo;
    // The document itself handed to the system's print service for a printer of it: true when it
    // took it, false when there is no such service for the printer (the pages are drawn for it
    // then); throws std::runtime_error when the service refuses the job.
    std::function<bool(const PrinterTarget& target)> sendToService;
};

// Asks where and how to print `pages` pages on `printer`; false when the operator cancels.
using PrinterChooser = std::function<bool(QPrinter& printer, int pages, QWidget* parent)>;

// The module's entry: asks where to print (with `chooser`, or the system's print dialog when it is
// empty) and prints. 1 when printed, 0 when the operator went back, -1 when printing failed, with
// what made it fail in `failure`.
inline constexpr char kModule[] = "quenlo_print";
inline constexpr char kEntry[] = "quenlo_print_job";
using Entry = int (*)(const PrinterJob* job, const PrinterChooser* chooser, QWidget* parent,
                      std::exception_ptr* failure);

} // namespace printer
