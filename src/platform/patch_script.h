// The patch worker script: a fixed POSIX shell script that waits until the program has ended,
// copies the staged files over the install folder, and starts the program again. Every path
// reaches it as an argument, never as script text.
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

inline constexpr const char* kPatchScriptName = "velquor_silent_worker.sh";

// The script's text: plain ASCII, the same every time.
const char* patchScriptText();

// Writes the script to `scriptPath`, replacing an earlier file of that name, readable by this
// user only. Yields empty text on success, else why it could not.
[[nodiscard]] QString writePatchScript(const QString& scriptPath);

struct PatchLaunch {
    QString scriptPath;
    // The program the script waits for.
    qint64 pid = 0;
    QString stagingFolder;
    QString packagePath;
    QString installFolder;
    QString executablePath;
};

// The shell, and the arguments it is started with.
QString patchShell();
QStringList patchArguments(const PatchLaunch& launch);

// Starts the script detached through the process control; false when it could not be started.
bool startPatchScript(const PatchLaunch& launch);

} // namespace platform
