// The patch worker script and how it is started.
#include "platform/patch_script.h"

#include "platform/process_control.h"

#include <QFile>
#include <QSaveFile>

namespace platform {

const char* patchScriptText() {
    // Each argument is only ever expanded inside double quotes, and is never evaluated.
    return R"SH(#!/bin/sh
# Velquor patch worker.
# Arguments: the pid of the program that is ending, the folder holding the extracted package,
# the package file, the install folder, and the program to start once the files are in place.
pid=$1
staging=$2
package=$3
install=$4
program=$5

# The program must have let go of its files before they are replaced.
while kill -0 "$pid" 2>/dev/null; do
    sleep 0.2
done
sleep 1.5

# The package and the staged files go only once every file was placed; otherwise they stay where
# they are, for looking into.
if cp -R -- "$staging/." "$install/"; then
    rm -f -- "$package"
    rm -rf -- "$staging"
fi

"$program" </dev/null >/dev/null 2>&1 &
exit 0
)SH";
}

QString writePatchScript(const QString& scriptPath) {
    // QSaveFile writes to a file of its own and puts it at scriptPath only on commit(), so a write
    // that fails part way leaves any earlier script there as it was.
    QSaveFile file(scriptPath);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("The patch script cannot be written: ") + file.errorString();
    file.write(patchScriptText());
    // The file is read and write for the owner only, with no execute bit: it is run by handing it
    // to /bin/sh as an argument, not by executing it.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!file.commit())
        return QStringLiteral("The patch script cannot be written: ") + file.errorString();
    return {};
}

QString patchShell() {
    return QStringLiteral("/bin/sh");
}

// The script path comes first, so the shell runs it and the five values after it become $1 to $5
// in the order the script reads them: pid, staging, package, install, program.
QStringList patchArguments(const PatchLaunch& launch) {
    return {launch.scriptPath,  QString::number(launch.pid), launch.stagingFolder,
            launch.packagePath, launch.installFolder,        launch.executablePath};
}

// Started detached so that the script outlives this process, whose end it waits for through the
// pid.
bool startPatchScript(const PatchLaunch& launch) {
    return processControl().startDetached(patchShell(), patchArguments(launch));
}

} // namespace platform
