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
