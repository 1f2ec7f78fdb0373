// The real file-open dialog over QFileDialog, which VelquorApp installs in the platform slot.
#pragma once

#include "platform/file_open_dialog.h"

class SystemFileOpenDialog final : public platform::FileOpenDialog {
public:
    std::optional<QString> openFile(const QString& title, const QString& extension) override;
    // The filter line the dialog shows for `extension`, such as "CSV files (*.csv)".
    static QString filterFor(const QString& extension);
};
