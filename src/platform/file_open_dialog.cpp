// The slot that holds whichever file-open dialog is installed. The core has no windows, so what
// it starts with answers as a cancelled dialog would.
#include "platform/file_open_dialog.h"

#include "platform/slot.h"

namespace platform {

namespace {

class NoFileOpenDialog final : public FileOpenDialog {
public:
    std::optional<QString> openFile(const QString&, const QString&) override { return std::nullopt; }
};

Slot<FileOpenDialog, NoFileOpenDialog>& slot() {
    static Slot<FileOpenDialog, NoFileOpenDialog> s;
    return s;
}

} // namespace

FileOpenDialog& fileOpenDialog() {
    return *slot().impl;
}

void setFileOpenDialog(std::unique_ptr<FileOpenDialog> impl) {
    slot().set(std::move(impl));
}

} // namespace platform
