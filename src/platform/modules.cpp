// The module loader.
#include "platform/modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <map>
#include <memory>

namespace platform {

namespace {

QString& extraFolder() {
    static QString folder;
    return folder;
}

} // namespace

QFunctionPointer moduleEntry(const char* module, const char* entry, QString* why) {
    // A QLibrary going does not unload its library; these are kept only to be asked again.
    static std::map<QString, std::unique_ptr<QLibrary>> loaded;
    QStringList folders{QCoreApplication::applicationDirPath()};
    if (!extraFolder().isEmpty())
        folders.append(extraFolder());
    std::unique_ptr<QLibrary>& library = loaded[QString::fromLatin1(module)];
    if (!library)
        library = std::make_unique<QLibrary>();
    for (const QString& folder : folders) {
        library->setFileName(QDir(folder).filePath(QString::fromLatin1(module)));
        if (library->load()) {
            if (QFunctionPointer found = library->resolve(entry))
                return found;
        }
        *why = library->errorString();
    }
    return nullptr;
}

void setModuleFolder(const QString& folder) {
    extraFolder() = folder;
}

} // namespace platform
