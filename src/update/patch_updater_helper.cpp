// The patch step.
#include "update/patch_updater_helper.h"

#include "base/errors.h"
#include "platform/patch_script.h"
#include "platform/platform.h"
#include "platform/process_control.h"
#include "update/archive_extraction.h"
#include "update/package_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QString PatchUpdateEngine::patchFolder() {
    const QString folder = QDir(platform::paths().userDataFolder()).filePath(QStringLiteral("patch"));
    QDir().mkpath(folder);
    // Another account on this machine must not be able to swap the package or the script.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder;
}

QString PatchUpdateEngine::patchFolderFault() {
    const QString folder = patchFolder();
    const QFileInfo info(folder);
    constexpr QFileDevice::Permissions kOwnerOnly =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    if (!info.isDir() || info.isSymLink() || (info.permissions() & kOwnerOnly) != kOwnerOnly ||
        (info.permissions() & others))
        return QStringLiteral("The patch folder cannot be made private: ") + folder;
    return {};
}

QString PatchUpdateEngine::packagePath() {
    return QDir(patchFolder()).filePath(kPackageName);
}

QString PatchUpdateEngine::stagingFolder() {
    return QDir(patchFolder()).filePath(QStringLiteral("staging"));
}

QString PatchUpdateEngine::scriptPath() {
    return QDir(patchFolder()).filePath(QLatin1String(platform::kPatchScriptName));
}

namespace {

// What was checked is what is placed: the package is read through the descriptor its check read,
// and a package that changed before or while it was read is not used at all.
void extractIntoStaging(const update::PackageFile& package, const QString& staging) {
    QDir(staging).removeRecursively();
    if (QFileInfo::exists(staging))
        throw Refusal(QStringLiteral("The folder of an earlier patch cannot be removed: ") + staging);
    if (QString fault = package.changeFault(); !fault.isEmpty())
        throw Refusal(fault);
    QString fault = update::extractArchive(package, staging);
    if (fault.isEmpty())
        fault = package.changeFault();
    if (!fault.isEmpty()) {
        // Half an extraction, or one of changed bytes, is of no use to anyone.
        QDir(staging).removeRecursively();
        throw Refusal(fault);
    }
}

void runSequence(const update::PackageFile& package) {
    if (QString fault = PatchUpdateEngine::patchFolderFault(); !fault.isEmpty())
        throw Refusal(fault);
    const QFileInfo executable(platform::paths().executablePath());
    const QString executablePath = executable.canonicalFilePath().isEmpty() ? executable.absoluteFilePath()
                                                                            : executable.canonicalFilePath();
    const QString installFolder = QFileInfo(executablePath).absolutePath();
    const QString staging = PatchUpdateEngine::stagingFolder();
    extractIntoStaging(package, staging);

    const QString script = PatchUpdateEngine::scriptPath();
    if (QString fault = platform::writePatchScript(script); !fault.isEmpty())
        throw Refusal(fault);
    const platform::PatchLaunch launch{
        .scriptPath = script,
        .pid = QCoreApplication::applicationPid(),
        .stagingFolder = staging,
        .packagePath = package.path(),
        .installFolder = installFolder,
        .executablePath = executablePath,
    };
    if (!platform::startPatchScript(launch))
        throw Refusal(QStringLiteral("The patch script could not be started."));
    // Only this process: the worker waits for exactly this pid to go.
    platform::processControl().exitProcess(0);
}

} // namespace

std::optional<QString> PatchUpdateEngine::executeZipPatchSequence(const update::PackageFile& package) {
    try {
        runSequence(package);
        return std::nullopt;
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("Silent patch sequence exception: ") + errors::consoleText(e));
        return errors::operatorText(e);
    }
}
