// Extraction of a zip archive into a folder, in this process, over libarchive. Every entry is
// checked before anything is written: an absolute name (drive letters too), a ".." part, or any
// kind but a file or a folder refuses the whole archive. Set-id and sticky bits are never kept.
#pragma once

#include <QString>

namespace platform {

// Why `entryName` may not be extracted, or empty when it may (its kind aside).
QString entryNameFault(const QString& entryName);

// Extracts `archivePath` into `targetFolder` (created when missing). Yields empty text when every
// entry was placed, else what went wrong, naming the entry that was refused.
[[nodiscard]] QString extractArchive(const QString& archivePath, const QString& targetFolder);

} // namespace platform
