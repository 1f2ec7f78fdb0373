// The file-open dialog: the operator picks one existing file of one kind, or cancels. The
// screens install the real dialog at start; tests install a fake that answers for the operator.
#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace platform {

class FileOpenDialog {
public:
    virtual ~FileOpenDialog() = default;
    // Asks for a file whose name ends in "." + `extension` (given without the dot, such as
    // "csv"); the chosen file's path, or nothing when the operator cancels.
    virtual std::optional<QString> openFile(const QString& title, const QString& extension) = 0;
};

FileOpenDialog& fileOpenDialog();
// Install a replacement; nullptr restores the one in place at start, which has no window to show
// and so always answers nothing.
void setFileOpenDialog(std::unique_ptr<FileOpenDialog> impl);

} // namespace platform
