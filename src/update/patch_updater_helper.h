// The patch step and the places its files live: a private "patch" folder of the user data folder
// holding the downloaded package, the folder it is extracted into, and the worker script.
#pragma once

#include <QString>

#include <optional>

namespace update {
class PackageFile;
}

class PatchUpdateEngine {
public:
    static inline const QString kPackageName = QStringLiteral("velquor_patch_package.zip");

    // The folder, created when missing and open to this user only.
    static QString patchFolder();
    // Why the folder cannot be made private to this user (created, owner-only), or empty.
    static QString patchFolderFault();
    static QString packagePath();
    static QString stagingFolder();
    static QString scriptPath();

    // Extracts the verified `package`, through the descriptor its check read, into the staging
    // folder, writes the worker script, starts it with this process's id, the staging folder,
    // the package's path, the install folder and the executable, and ends this process with code
    // 0. A package no longer as it was checked is refused. When a step fails, the install folder
    // is untouched, nothing is left staged, a console line says why, and the message is
    // returned. With a process control that does not end the process, the call returns nothing.
    static std::optional<QString> executeZipPatchSequence(const update::PackageFile& package);
};
