// The GSTR-1 audit report on paper.
#include "documents/pdf_gst_report.h"

#include "documents/pdf/preformatted.h"
#include "domain/gst_return_texts.h"
#include "platform/print_dialog.h"

namespace gst_report_pdf {

namespace {

// Gives A4 portrait with kMargin on every side; printSize and layout both fit to this setup's
// content width, so the size printSize reports is the size layout prints at.
pdf::PageSetup pageSetup() {
    return {.size = pdf::kA4Portrait, .margins = QMarginsF(kMargin, kMargin, kMargin, kMargin)};
}

} // namespace

// Fits the longest of the report's lines to the content width, never above kLargestSize.
double printSize(const QString& report) {
    return pdf::monospaceSizeToFit(gst::linesOf(report), pageSetup().contentWidth(), kLargestSize);
}

// Splits the text into lines once and reuses them for both the sizing and the rendering.
QByteArray layout(const QString& report, const QString& title) {
    const QStringList lines = gst::linesOf(report);
    const double size = pdf::monospaceSizeToFit(lines, pageSetup().contentWidth(), kLargestSize);
    return pdf::renderPdf(pdf::preformattedLines(lines, size), pageSetup(), pdf::PageMode::multiPage, title);
}

// The dialog gets a lambda holding copies of report and title, so layout runs only when the dialog
// calls it; present's result is returned as is.
bool print(const QString& report, const QString& jobName, const QString& title) {
    return platform::printDialog().present(
        jobName, [report, title] { return layout(report, title); }, true);
}

} // namespace gst_report_pdf
