// The print dialog of the screens: a modal preview of a PDF's pages, drawn by the page renderer, with
// Print (the printer module: the system print dialog, then each page rendered at the printer's
// resolution, or the document itself when the printer is a PDF file) and Close.
// PreviewPrintDialog installs it as the program's print dialog layer.
#pragma once

#include "platform/print_dialog.h"
#include "presentation/widgets/printer/printer_job.h"

#include <QDialog>

#include <exception>
#include <functional>
#include <memory>

namespace platform {
class PdfPages;
}
class PreviewPictures;

class PrintPreviewDialog : public QDialog {
    Q_OBJECT
public:
    // Asks where and how to print `pages` pages on `printer`; false when the operator cancels.
    using PrinterChooser = printer::PrinterChooser;
    // Called once the dialog is on screen and waiting, so that a test can answer it.
    using ShownHook = std::function<void(PrintPreviewDialog& dialog)>;

    // Throws std::runtime_error when `pdf` is not a readable PDF with at least one page. A
    // document in a file is read from it as its pages are drawn, and its file kept while the
    // dialog lives.
    PrintPreviewDialog(const QString& jobName, const platform::PdfDocument& pdf, bool fixedLayout,
                       QWidget* parent = nullptr);
    ~PrintPreviewDialog() override;

    int pageCount() const;
    // The pages (from 0) whose pictures the preview holds now: it draws a page when it is painted.
    QList<int> picturesKept() const;
    // Whether the document was printed before the dialog closed.
    bool printed() const { return m_printed; }
    // Throws what made printing fail, if anything did; the dialog closes on such a failure.
    void rethrowFailure() const;

    // Test hooks; nullptr restores the system's print dialog and the operator's own answer.
    static void setPrinterChooser(PrinterChooser chooser);
    static void setShownHook(ShownHook hook);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Where the preview may open: its screen, within the window it opens over.
    QRect previewRoom() const;
    void addPreviewPages(QWidget* strip);
    void print();

    QString m_jobName;
    bool m_fixedLayout;
    platform::PdfDocument m_pdf;
    std::unique_ptr<platform::PdfPages> m_document; // after m_pdf, whose file it reads
    std::unique_ptr<PreviewPictures> m_pictures;    // after m_document, whose pages it draws
    bool m_printed = false;
    bool m_hookCalled = false;
    std::exception_ptr m_failure;
};

class PreviewPrintDialog final : public platform::PrintDialog {
public:
    bool present(const QString& jobName, const platform::PdfSource& pdf, bool fixedLayout) override;
};
