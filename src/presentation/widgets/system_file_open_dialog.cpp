// The real file-open dialog.
#include "presentation/widgets/system_file_open_dialog.h"

#include <QApplication>
#include <QFileDialog>

QString SystemFileOpenDialog::filterFor(const QString& extension) {
    return QStringLiteral("%1 files (*.%2)").arg(extension.toUpper(), extension.toLower());
}

std::optional<QString> SystemFileOpenDialog::openFile(const QString& title, const QString& extension) {
    // Over whichever window the operator is working in, modal to it.
    const QString path =
        QFileDialog::getOpenFileName(QApplication::activeWindow(), title, QString(), filterFor(extension));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}
