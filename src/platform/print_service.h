// The system's print service (CUPS where it is there): a printer of it takes a document's PDF
// itself, so the text stays text and the job stays the size of the document, where a printer
// driven page by page gets pictures. The real one hands the file to CUPS's `lp`; tests install a
// fake that records what it is given.
#pragma once

#include <QString>

#include <memory>

namespace platform {

struct PrintServiceJob {
    QString printer; // the queue, as the print dialog names it
    QString title;   // the job's name, a document name
    QString pdfPath; // the document's PDF, read before submit() returns
    int copies = 1;
    bool collate = false;
    int firstPage = 0; // with lastPage, the pages printed, counted from 1; 0: every page
    int lastPage = 0;
    // Scaled to the paper's printable area rather than printed at its own size.
    bool fitToPage = false;
};

class PrintService {
public:
    virtual ~PrintService() = default;
    // Whether `printer` is a printer of the service, which takes a PDF as it is.
    virtual bool takesPdf(const QString& printer) = 0;
    // Hands the job over; throws std::runtime_error with the service's own words when it refuses.
    virtual void submit(const PrintServiceJob& job) = 0;
};

PrintService& printService();
// Install a replacement; nullptr restores the real one.
void setPrintService(std::unique_ptr<PrintService> impl);

} // namespace platform
