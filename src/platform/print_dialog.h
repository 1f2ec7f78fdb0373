// The system print dialog: given a job name and a function that yields a document's PDF (its bytes,
// or the temporary file a long one was written to), it shows the document and lets the operator
// print it. The real one lives with the screens; the core
// holds only this interface and a default that refuses, so a core without screens cannot print.
#pragma once

#include "platform/pdf_document.h"

#include <QString>

#include <functional>
#include <memory>

namespace platform {

using PdfSource = std::function<PdfDocument()>;

class PrintDialog {
public:
    virtual ~PrintDialog() = default;
    // Shows the document that `pdf` yields under `jobName` (a document name, never a path). With
    // `fixedLayout` the pages print at their own size; otherwise they are fitted to the printer's
    // paper. True when it was printed, false when it was closed without printing; throws when the
    // document cannot be had or read, or the printer fails.
    virtual bool present(const QString& jobName, const PdfSource& pdf, bool fixedLayout) = 0;
};

PrintDialog& printDialog();
// Install a replacement; nullptr restores the default, which throws on every call.
void setPrintDialog(std::unique_ptr<PrintDialog> impl);

} // namespace platform
