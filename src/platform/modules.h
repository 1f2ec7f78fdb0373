// Modules the program loads the first time they are needed, from its own folder: a library only
// a few operations use (the PDF page renderer, the update's archive reader and signature check)
// then never weighs on a start that does not use it.
#pragma once

#include <QFunctionPointer>
#include <QString>

namespace platform {

// The function `entry` of the module `module`, looked for in the program's folder and then in the
// folder setModuleFolder() named. A module once loaded stays loaded to the end of the process,
// since what it made may point into it. Yields null, with the loader's reason in `why`, when it
// cannot be loaded.
QFunctionPointer moduleEntry(const char* module, const char* entry, QString* why);

// A folder where modules are looked for after the program's own: the tests run from folders of
// their own inside the build.
void setModuleFolder(const QString& folder);

} // namespace platform
