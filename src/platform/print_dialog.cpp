// The slot that holds the installed print dialog, and the core's default, which refuses.
#include "platform/print_dialog.h"

#include <stdexcept>

namespace platform {

namespace {

// The core links no Widgets, so it has no dialog to show; the program installs the real one.
class NoPrintDialog final : public PrintDialog {
public:
    bool present(const QString& jobName, const PdfSource&, bool) override {
        throw std::runtime_error("no print dialog is installed to print " + jobName.toStdString());
    }
};

std::unique_ptr<PrintDialog>& slot() {
    static std::unique_ptr<PrintDialog> impl = std::make_unique<NoPrintDialog>();
    return impl;
}

} // namespace

PrintDialog& printDialog() {
    return *slot();
}

void setPrintDialog(std::unique_ptr<PrintDialog> impl) {
    slot() = impl ? std::move(impl) : std::make_unique<NoPrintDialog>();
}

} // namespace platform
